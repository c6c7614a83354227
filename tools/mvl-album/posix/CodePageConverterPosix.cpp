// Other code pages through iconv, which names them "CP1252" and so on.
#include "../CodePageConverter.h"

#include <iconv.h>

#include "../Utf8.h"

namespace {

std::string IconvName(int codePage) {
    return "CP" + std::to_string(codePage);
}

// Converts in as one unit; false if iconv cannot.
bool Convert(const char* to, const char* from, const std::string& in, std::string& out) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return false;
    }
    // The small buffer caps one iconv call, not the result: longer output is gathered over several
    // turns of the loop.
    char buffer[64];
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    bool ok = true;
    while (left > 0 && ok) {
        char* dst = buffer;
        size_t room = sizeof buffer;
        // A failed call still counts as progress if it wrote bytes, which is how a full buffer
        // looks. A bad sequence after some output fails on the next turn, where nothing is written
        // and ok turns false.
        ok = iconv(cd, &src, &left, &dst, &room) != static_cast<size_t>(-1) || room < sizeof buffer;
        out.append(buffer, dst);
    }
    iconv_close(cd);
    // Empty input skips the loop and succeeds with nothing added.
    return ok && left == 0;
}

} // namespace

bool CanConvert(int codePage) {
    iconv_t cd = iconv_open(IconvName(codePage).c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return false;
    }
    iconv_close(cd);
    return true;
}

bool EncodeCharacter(int codePage, char32_t c, std::string& out) {
    std::string bytes;
    // Converting into a separate string leaves out untouched on failure, even when iconv produced
    // part of a result.
    if (!Convert(IconvName(codePage).c_str(), "UTF-8", CodePointToUtf8(c), bytes)) {
        return false;
    }
    out += bytes;
    return true;
}

std::string DecodeCodePage(int codePage, const std::string& bytes) {
    std::string out;
    // Each byte is converted alone, so an unmapped one costs a single "?" and its neighbours
    // survive. With code page 1252, byte 0x80 becomes the three UTF-8 bytes of the euro sign.
    for (char b : bytes) {
        std::string one;
        out += Convert("UTF-8", IconvName(codePage).c_str(), std::string(1, b), one) ? one : "?";
    }
    return out;
}
