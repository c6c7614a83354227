/*
 * Turns a picture file into an IPicture owned by the object and paints it to fit a rectangle. Load
 * drops the previous picture first, so after a failure the object is empty and Draw does nothing.
 */
#include "BrowserPicture.h"

#include <cstdio>
#include <vector>

namespace standin {

bool BrowserPicture::Load(const std::string& path) {
    Reset();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::vector<unsigned char> bytes;
    unsigned char chunk[16384];
    size_t got;
    constexpr size_t kLimit = 32u << 20; // a cover, not a film
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0 && bytes.size() < kLimit)
        bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(file);
    // The leading bytes decide, not the file name; the size test comes first so that an empty file
    // is not indexed.
    const bool jpeg = bytes.size() > 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
    const bool bmp = bytes.size() > 2 && bytes[0] == 'B' && bytes[1] == 'M';
    if (!jpeg && !bmp)
        return false;

    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!memory)
        return false;
    void* target = GlobalLock(memory);
    std::copy(bytes.begin(), bytes.end(), static_cast<unsigned char*>(target));
    GlobalUnlock(memory);
    IStream* stream = nullptr;
    // TRUE makes the stream free the memory on its last release, so the block is freed here only
    // when no stream came about.
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        GlobalFree(memory);
        return false;
    }
    void* picture = nullptr;
    const HRESULT hr =
        OleLoadPicture(stream, static_cast<LONG>(bytes.size()), FALSE, IID_IPicture, &picture);
    stream->Release();
    if (FAILED(hr) || !picture)
        return false;
    picture_ = static_cast<IPicture*>(picture);
    return true;
}

void BrowserPicture::Reset() {
    if (picture_) {
        picture_->Release();
        picture_ = nullptr;
    }
}

void BrowserPicture::Draw(HDC dc, const RECT& area) const {
    if (!picture_)
        return;
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    picture_->get_Width(&width);
    picture_->get_Height(&height);
    if (width <= 0 || height <= 0)
        return;
    const int areaW = area.right - area.left;
    const int areaH = area.bottom - area.top;
    // Fits the width first, then the height if that is too tall. An 800 x 400 picture in a 200 x
    // 50 area gives 200 x 100, then 100 x 50, drawn 50 from the left.
    int w = areaW;
    int h = static_cast<int>(static_cast<long long>(areaW) * height / width);
    if (h > areaH) {
        h = areaH;
        w = static_cast<int>(static_cast<long long>(areaH) * width / height);
    }
    const int x = area.left + (areaW - w) / 2;
    const int y = area.top + (areaH - h) / 2;
    const int oldMode = SetStretchBltMode(dc, HALFTONE);
    // HALFTONE requires the brush origin to be set again after the mode change, or the brush
    // pattern may be misaligned.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    // The picture's own vertical axis points upwards, so the source starts at height and runs by
    // -height; otherwise the image would be upside down.
    picture_->Render(dc, x, y, w, h, 0, height, width, -height, nullptr);
    SetStretchBltMode(dc, oldMode);
}

} // namespace standin
