#include "VbrHeader.h"

#include <cstring>

#include "BoundedReader.h"

namespace {

bool HasTag(const unsigned char* frame, uint32_t n, uint32_t at, const char* tag) {
    return at + 4 <= n && std::memcmp(frame + at, tag, 4) == 0;
}

} // namespace

VbrHeader VbrHeader::Find(const MpegHeader& header, const unsigned char* frame, uint32_t n) {
    VbrHeader found;
    // Both blocks belong to Layer III, the only layer with side information.
    if (!header.IsValid() || header.layerCode != 1) {
        return found;
    }
    uint32_t xing = 4 + header.SideInfoLength();
    bool isXing = HasTag(frame, n, xing, "Xing");
    if (isXing || HasTag(frame, n, xing, "Info")) {
        found.kind = isXing ? Kind::Xing : Kind::Info;
        // Flags, then (flag bit 0) the frame count, both big-endian.
        if (xing + 12 <= n && (BoundedReader::BigEndian32(frame + xing + 4) & 1)) {
            found.hasCount = true;
            found.frameCount = BoundedReader::BigEndian32(frame + xing + 8);
        }
        return found;
    }
    const uint32_t vbri = 4 + 32;
    if (HasTag(frame, n, vbri, "VBRI")) {
        found.kind = Kind::Vbri;
        // Version, delay and quality (2 bytes each), the stream's bytes (4),
        // then the frame count.
        if (vbri + 18 <= n) {
            found.hasCount = true;
            found.frameCount = BoundedReader::BigEndian32(frame + vbri + 14);
        }
    }
    return found;
}

const char* VbrHeader::Name() const {
    switch (kind) {
        case Kind::Xing:
            return "Xing";
        case Kind::Info:
            return "Info";
        case Kind::Vbri:
            return "VBRI";
        case Kind::None:
            break;
    }
    return "";
}
