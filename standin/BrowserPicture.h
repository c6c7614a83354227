// The picture the mini browser shows: a JPEG or BMP file decoded with
// OleLoadPicture, drawn scaled into a rectangle.
#pragma once

#include <windows.h>
#include <olectl.h>

#include <string>

namespace standin {

class BrowserPicture {
public:
    BrowserPicture() = default;
    ~BrowserPicture() { Reset(); }
    BrowserPicture(const BrowserPicture&) = delete;
    BrowserPicture& operator=(const BrowserPicture&) = delete;

    // Reads and decodes the file; false (and no picture) when it cannot.
    bool Load(const std::string& path);
    void Reset();
    bool Empty() const { return picture_ == nullptr; }
    // Draws keeping the aspect ratio, centred in `area`.
    void Draw(HDC dc, const RECT& area) const;

private:
    IPicture* picture_ = nullptr;
};

} // namespace standin
