#include "ApicFrame.h"

#include <cstring>

namespace {

// The MIME type and the description are short; a body whose fields do not
// end within this many bytes is not taken, so the walk never reads more of a
// frame than this.
constexpr uint32_t kFieldWindow = 2048;

bool EqualsIgnoringAsciiCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        char x = (*a >= 'A' && *a <= 'Z') ? static_cast<char>(*a - 'A' + 'a') : *a;
        if (x != *b) {
            return false;
        }
    }
    return *a == *b;
}

PictureFormat FormatOfMime(const char* mime) {
    static const char* const kJpeg[] = {"image/jpeg", "image/jpg", "image/pjpeg", "jpeg", "jpg"};
    static const char* const kBmp[] = {"image/bmp", "image/x-bmp", "image/x-ms-bmp", "bmp"};
    for (const char* m : kJpeg) {
        if (EqualsIgnoringAsciiCase(mime, m)) {
            return PictureFormat::Jpeg;
        }
    }
    for (const char* m : kBmp) {
        if (EqualsIgnoringAsciiCase(mime, m)) {
            return PictureFormat::Bmp;
        }
    }
    return PictureFormat::None;
}

// The picture's first bytes decide when they are known; a PNG or GIF is not
// taken whatever its MIME type claims. have counts the bytes in magic.
PictureFormat FormatOfBytes(const unsigned char* magic, uint32_t have, const char* mime) {
    if (have >= 3 && magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF) {
        return PictureFormat::Jpeg;
    }
    if (have >= 2 && magic[0] == 'B' && magic[1] == 'M') {
        return PictureFormat::Bmp;
    }
    if ((have >= 4 && std::memcmp(magic, "\x89PNG", 4) == 0) ||
        (have >= 4 && std::memcmp(magic, "GIF8", 4) == 0)) {
        return PictureFormat::None;
    }
    return FormatOfMime(mime);
}

// Position just behind the NUL that ends a text of this encoding starting at
// from, or 0 when it does not end before limit. UTF-16 (encodings 1 and 2)
// ends in two NUL bytes on a two-byte boundary of the text.
uint32_t EndOfText(const unsigned char* b, uint32_t from, uint32_t limit, unsigned char encoding) {
    if (encoding == 1 || encoding == 2) {
        for (uint32_t i = from; i + 1 < limit; i += 2) {
            if (b[i] == 0 && b[i + 1] == 0) {
                return i + 2;
            }
        }
        return 0;
    }
    for (uint32_t i = from; i < limit; ++i) {
        if (b[i] == 0) {
            return i + 1;
        }
    }
    return 0;
}

} // namespace

bool ReadApicFrame(BoundedReader& body, ApicPicture& out) {
    const uint32_t start = body.SourcePosition();
    const uint32_t size = body.Remaining();
    unsigned char fields[kFieldWindow];
    const uint32_t have = size < kFieldWindow ? size : kFieldWindow;
    if (have < 2 || !body.Read(fields, have)) {
        return false;
    }
    const unsigned char encoding = fields[0];
    if (encoding > 3) {
        return false;
    }
    const uint32_t typeAt = EndOfText(fields, 1, have, 0); // the MIME type is ISO-8859-1
    if (typeAt == 0 || typeAt >= have) {
        return false;
    }
    char mime[64] = "";
    const uint32_t mimeLength = typeAt - 2;
    if (mimeLength < sizeof mime) {
        std::memcpy(mime, fields + 1, mimeLength);
        mime[mimeLength] = '\0';
    }
    const int pictureType = fields[typeAt];
    const uint32_t dataAt = EndOfText(fields, typeAt + 1, have, encoding);
    if (dataAt == 0 || dataAt >= size) {
        return false;
    }

    unsigned char magic[4] = {};
    uint32_t magicBytes = size - dataAt < sizeof magic ? size - dataAt : sizeof magic;
    if (dataAt + magicBytes <= have) {
        std::memcpy(magic, fields + dataAt, magicBytes);
    } else {
        // The fields filled the window: the picture's first bytes lie behind it.
        BoundedReader rest(body);
        rest.Seek(dataAt);
        if (!rest.Read(magic, magicBytes)) {
            return false;
        }
    }
    const PictureFormat format = FormatOfBytes(magic, magicBytes, mime);
    if (format == PictureFormat::None) {
        return false;
    }
    out.where.offset = start + dataAt;
    out.where.size = size - dataAt;
    out.where.format = format;
    out.pictureType = pictureType;
    return true;
}
