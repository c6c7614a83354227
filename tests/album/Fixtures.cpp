/*
 * Builds the tests' input in memory, byte by byte: MPEG frames, ID3 tags, pictures, RIFF wrappers
 * and ZIP archives. The pieces are plain byte arrays that Concat joins, typically a tag and audio
 * into a member that ZipWriter then packs. The tag and ZIP builders only collect state in chained
 * calls; the headers with sizes and offsets are laid out in Build, which changes nothing and can
 * be called again. Several calls write a size or flag exactly as given, so that a test can produce
 * input that contradicts itself.
 */
#include "Fixtures.h"

#include <algorithm>
#include <cstring>

// Takes the string's full length, embedded NULs included, and adds no terminator. A literal passed
// directly ends at its first NUL; to keep one, construct the string with a length.
Bytes ToBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// Keeps only the low 16 bits: 0x12345 is written as 45 23.
void PutLE16(Bytes& out, uint32_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

// Low half first, so the ZIP signature 0x04034b50 comes out as 50 4B 03 04, "PK" and two more
// bytes.
void PutLE32(Bytes& out, uint32_t v) {
    PutLE16(out, v & 0xFFFF);
    PutLE16(out, v >> 16);
}

void PutBE32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<unsigned char>(v >> shift));
    }
}

// Seven bits per byte with the top bit clear, so a size can never look like an MPEG sync: 257
// becomes 00 00 02 01. Bits from 28 upwards are dropped.
Bytes Synchsafe(uint32_t v) {
    return {static_cast<unsigned char>((v >> 21) & 0x7F),
            static_cast<unsigned char>((v >> 14) & 0x7F),
            static_cast<unsigned char>((v >> 7) & 0x7F), static_cast<unsigned char>(v & 0x7F)};
}

// 0xE0 completes the eleven sync bits, and the lowest bit of the second byte says that no checksum
// follows. Version bits 3 and layer code 1 give FF FB. The padding bit stays 0, which the frame
// lengths in MpegFrames rely on.
Bytes MpegHeaderBytes(const MpegSpec& s) {
    return {0xFF, static_cast<unsigned char>(0xE0 | s.versionBits << 3 | s.layerCode << 1 | 1),
            static_cast<unsigned char>(s.bitrateIndex << 4 | s.samplingIndex << 2),
            static_cast<unsigned char>(s.mono ? 0xC0 : 0x00)};
}

// One header followed by filler, not a chain of frames. The filler 0x55 cannot be mistaken for the
// sync byte 0xFF. A length below 4 cuts the header itself.
Bytes MpegAudio(const MpegSpec& format, uint32_t audioBytes) {
    Bytes out = MpegHeaderBytes(format);
    out.resize(audioBytes, 0x55);
    return out;
}

// Puts complete frames back to back, each with its own bit rate, using the Layer III tables.
// Indexes 0 and 15 have no rate and add no bytes. The sampling index must be 0 to 2.
Bytes MpegFrames(const MpegSpec& format, std::initializer_list<int> bitrateIndexes) {
    static const int kMpeg1[16] = {0,   32,  40,  48,  56,  64,  80, 96,
                                   112, 128, 160, 192, 224, 256, 320};
    static const int kMpeg2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int kRates[2][3] = {{22050, 24000, 16000}, {44100, 48000, 32000}};
    bool mpeg1 = format.versionBits & 1;
    Bytes out;
    for (int index : bitrateIndexes) {
        MpegSpec frame = format;
        frame.bitrateIndex = index;
        int kbps = (mpeg1 ? kMpeg1 : kMpeg2)[index];
        // A frame holds 1152 samples in MPEG-1 and 576 in MPEG-2, which gives 144 and 72 after
        // division by 8 bits. At 128 kbps and 44100 Hz this is 18432000 / 44100, cut to 417 bytes.
        uint32_t length = static_cast<uint32_t>((mpeg1 ? 144 : 72) * kbps * 1000 /
                                                kRates[mpeg1][format.samplingIndex]);
        Bytes bytes = MpegAudio(frame, length);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

namespace {

// Overwrites the bytes at the given position and grows the frame with filler when the block does
// not fit, so a frame can end up longer than the length its caller asked for.
void Place(Bytes& frame, size_t at, const Bytes& bytes) {
    if (frame.size() < at + bytes.size()) {
        frame.resize(at + bytes.size(), 0x55);
    }
    std::copy(bytes.begin(), bytes.end(), frame.begin() + static_cast<long>(at));
}

} // namespace

Bytes XingFrame(const MpegSpec& format, uint32_t length, const char* tag, uint32_t flags,
                uint32_t frameCount) {
    Bytes frame = MpegAudio(format, length);
    bool mpeg1 = format.versionBits & 1;
    // The block sits behind the four header bytes and the side information, whose size depends on
    // version and channels: offset 36 for MPEG-1 stereo, 21 for MPEG-1 mono.
    size_t at = 4 + (mpeg1 ? (format.mono ? 17 : 32) : (format.mono ? 9 : 17));
    Bytes block = ToBytes(tag);
    PutBE32(block, flags);
    // The count is present only if bit 0 of the flags announces it; without the bit, filler
    // follows the flags.
    if (flags & 1) {
        PutBE32(block, frameCount);
    }
    Place(frame, at, block);
    return frame;
}

Bytes VbriFrame(const MpegSpec& format, uint32_t length, uint32_t frameCount) {
    Bytes frame = MpegAudio(format, length);
    // Version 1, delay, quality, the stream's bytes, then the count.
    Bytes block = Concat({ToBytes("VBRI"), Bytes{0, 1, 0, 0, 0, 75}, Bytes(4, 0)});
    PutBE32(block, frameCount);
    // Unlike the Xing block, this one is at offset 36 whatever the version and channel mode.
    Place(frame, 4 + 32, block);
    return frame;
}

// Version 3 tags store frame sizes as plain big-endian numbers, other versions here as synchsafe
// ones: 200 is 00 00 00 C8 or 00 00 01 48. The two agree only below 128.
Bytes Id3v2Builder::SizeField(uint32_t v) const {
    if (major_ == 3) {
        Bytes out;
        PutBE32(out, v);
        return out;
    }
    return Synchsafe(v);
}

Id3v2Builder& Id3v2Builder::Text(const char* id, unsigned char encoding, const Bytes& text) {
    Bytes body{encoding};
    body.insert(body.end(), text.begin(), text.end());
    return Frame(id, body);
}

Id3v2Builder& Id3v2Builder::Frame(const char* id, const Bytes& body) {
    return FrameWithSizeField(id, static_cast<uint32_t>(body.size()), body);
}

// Writes the size as given, even if it contradicts the body. The id must have at least four
// characters, as exactly four are copied.
Id3v2Builder& Id3v2Builder::FrameWithSizeField(const char* id, uint32_t sizeField,
                                               const Bytes& body) {
    frames_.insert(frames_.end(), id, id + 4);
    Bytes size = SizeField(sizeField);
    frames_.insert(frames_.end(), size.begin(), size.end());
    frames_.push_back(0);
    frames_.push_back(0);
    frames_.insert(frames_.end(), body.begin(), body.end());
    return *this;
}

Id3v2Builder& Id3v2Builder::FrameWithFlags(const char* id, unsigned char formatFlags,
                                           const Bytes& body) {
    Frame(id, body);
    // The body was just appended, so the byte right before it is the second of the two flag bytes.
    frames_[frames_.size() - body.size() - 1] = formatFlags;
    return *this;
}

// Sets the header flag only; the frames are not transformed, so the caller passes bytes that are
// already unsynchronised.
Id3v2Builder& Id3v2Builder::Unsynchronised() {
    unsynchronised_ = true;
    return *this;
}

// The zeros go in at this point of the frame data: a frame added later lands behind them.
Id3v2Builder& Id3v2Builder::Padding(uint32_t n) {
    frames_.resize(frames_.size() + n, 0);
    return *this;
}

Id3v2Builder& Id3v2Builder::Raw(const Bytes& bytes) {
    frames_.insert(frames_.end(), bytes.begin(), bytes.end());
    return *this;
}

Id3v2Builder& Id3v2Builder::PadTo(uint32_t size) {
    padTo_ = size;
    return *this;
}

Id3v2Builder& Id3v2Builder::ExtendedHeader(uint32_t n) {
    // Version 3 does not count the size field's own four bytes, version 4 does. For n = 6 the
    // field says 6 or 10, and both headers take up 10 bytes. This call replaces the contents of
    // extended_, so it has to come before the resize.
    ExtendedHeaderSizeField(major_ == 3 ? n : n + 4);
    extended_.resize(4 + n, 0);
    return *this;
}

Id3v2Builder& Id3v2Builder::ExtendedHeaderSizeField(uint32_t field) {
    hasExtended_ = true;
    Bytes size = SizeField(field);
    extended_.assign(size.begin(), size.end());
    return *this;
}

Id3v2Builder& Id3v2Builder::DeclaredSize(uint32_t size) {
    // A separate flag, so that a declared size of 0 can be told from none.
    declared_ = true;
    declaredSize_ = size;
    return *this;
}

Bytes Id3v2Builder::Build() const {
    Bytes body = Concat({extended_, frames_});
    if (padTo_ > body.size()) {
        body.resize(padTo_, 0);
    }
    // Taken after the padding, so the size covers it, along with the extended header, but not the
    // tag's own ten header bytes.
    uint32_t size = declared_ ? declaredSize_ : static_cast<uint32_t>(body.size());
    Bytes out = ToBytes("ID3");
    out.push_back(static_cast<unsigned char>(major_));
    out.push_back(0);
    out.push_back(
        static_cast<unsigned char>((hasExtended_ ? 0x40 : 0x00) | (unsynchronised_ ? 0x80 : 0x00)));
    Bytes s = Synchsafe(size);
    out.insert(out.end(), s.begin(), s.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The MIME type gets its NUL here, the description does not: the caller must include a terminator
// that fits the encoding.
Bytes ApicBody(unsigned char encoding, const std::string& mime, unsigned char pictureType,
               const Bytes& description, const Bytes& picture) {
    Bytes out{encoding};
    out.insert(out.end(), mime.begin(), mime.end());
    out.push_back(0);
    out.push_back(pictureType);
    return Concat({out, description, picture});
}

Bytes JpegBytes(uint32_t size, unsigned char fill) {
    Bytes out(size, fill);
    const unsigned char start[] = {0xFF, 0xD8, 0xFF, 0xE0};
    // Sizes below four give a cut signature, and 0 gives an empty array.
    for (uint32_t i = 0; i < size && i < sizeof start; ++i) {
        out[i] = start[i];
    }
    return out;
}

// The size must be at least 2, as the signature is written without a check; PngBytes likewise
// needs 4.
Bytes BmpBytes(uint32_t size) {
    Bytes out(size, 0x22);
    out[0] = 'B';
    out[1] = 'M';
    return out;
}

Bytes PngBytes(uint32_t size) {
    Bytes out(size, 0x33);
    const unsigned char start[] = {0x89, 'P', 'N', 'G'};
    std::copy(start, start + 4, out.begin());
    return out;
}

Bytes Id3v1(const std::string& title, const std::string& artist) {
    Bytes out = ToBytes("TAG");
    out.resize(128, 0);
    // Each field is 30 bytes wide: longer texts are cut, shorter ones leave zeros behind them.
    std::memcpy(&out[3], title.data(), title.size() < 30 ? title.size() : 30);
    std::memcpy(&out[33], artist.data(), artist.size() < 30 ? artist.size() : 30);
    return out;
}

Bytes RiffWrap(const Bytes& mpeg, uint32_t dataSizeField) {
    Bytes out = ToBytes("RIFF");
    // The 12 bytes are the form type "RMP3", the "data" id and its size field. That last size
    // comes from the caller and may differ from the real length.
    PutLE32(out, static_cast<uint32_t>(mpeg.size() + 12));
    Bytes rest = ToBytes("RMP3data");
    out.insert(out.end(), rest.begin(), rest.end());
    PutLE32(out, dataSizeField);
    out.insert(out.end(), mpeg.begin(), mpeg.end());
    return out;
}

uint32_t Crc32(const Bytes& data) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : data) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) {
            // Subtracting the low bit from 0 gives a mask of all ones or all zeros, which applies
            // the polynomial without a branch. Empty data yields 0.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
        }
    }
    return ~crc;
}

ZipWriter& ZipWriter::Add(const std::string& name, const Bytes& data, uint16_t method) {
    ZipMember m;
    m.name = name;
    m.data = data;
    m.method = method;
    return Add(m);
}

ZipWriter& ZipWriter::Add(const ZipMember& member) {
    members_.push_back(member);
    return *this;
}

ZipWriter& ZipWriter::WithoutCentralDirectory() {
    central_ = false;
    return *this;
}

// Repeats the layout of Build: 30 fixed header bytes, the name, the extra field, then the data.
// For a first member "a.mp3" without extra field the result is 35. An index past the end gives 0,
// which no member's data can have.
uint32_t ZipWriter::DataOffset(size_t i) const {
    uint32_t at = 0;
    for (size_t k = 0; k < members_.size(); ++k) {
        at += 30 + static_cast<uint32_t>(members_[k].name.size() + members_[k].extra.size());
        if (k == i) {
            return at;
        }
        at += static_cast<uint32_t>(members_[k].data.size());
    }
    return 0;
}

Bytes ZipWriter::Build() const {
    Bytes out, central;
    for (const ZipMember& m : members_) {
        // Noted before the local header is written, because the central record has to point at
        // that header.
        uint32_t headerAt = static_cast<uint32_t>(out.size());
        // An empty uncompressed means that the data is stored as it is. Otherwise the checksum and
        // the plain size describe the uncompressed bytes, while the data is written unchanged.
        const Bytes& plain = m.uncompressed.empty() ? m.data : m.uncompressed;
        uint32_t crc = Crc32(plain);
        uint32_t size = static_cast<uint32_t>(m.data.size());
        uint32_t plainSize = static_cast<uint32_t>(plain.size());
        PutLE32(out, 0x04034b50);
        PutLE16(out, 10);
        PutLE16(out, m.flags);
        PutLE16(out, m.method);
        PutLE32(out, 0); // time and date
        PutLE32(out, crc);
        PutLE32(out, size);
        PutLE32(out, plainSize);
        PutLE16(out, static_cast<uint32_t>(m.name.size()));
        PutLE16(out, static_cast<uint32_t>(m.extra.size()));
        out.insert(out.end(), m.name.begin(), m.name.end());
        out.insert(out.end(), m.extra.begin(), m.extra.end());
        out.insert(out.end(), m.data.begin(), m.data.end());

        PutLE32(central, 0x02014b50);
        PutLE16(central, 10);
        PutLE16(central, 10);
        PutLE16(central, m.flags);
        PutLE16(central, m.method);
        PutLE32(central, 0);
        PutLE32(central, crc);
        PutLE32(central, size);
        PutLE32(central, plainSize);
        PutLE16(central, static_cast<uint32_t>(m.name.size()));
        // The central record has no extra field even if the local header has one, so a reader must
        // take the length from the local header to find the data.
        PutLE16(central, 0);
        PutLE16(central, 0);
        PutLE16(central, 0);
        PutLE16(central, 0);
        PutLE32(central, 0);
        PutLE32(central, headerAt);
        central.insert(central.end(), m.name.begin(), m.name.end());
    }
    // Without the directory the archive simply ends after the last member's data, with no end
    // record either.
    if (central_) {
        uint32_t centralAt = static_cast<uint32_t>(out.size());
        out.insert(out.end(), central.begin(), central.end());
        PutLE32(out, 0x06054b50);
        PutLE16(out, 0);
        PutLE16(out, 0);
        PutLE16(out, static_cast<uint32_t>(members_.size()));
        PutLE16(out, static_cast<uint32_t>(members_.size()));
        PutLE32(out, static_cast<uint32_t>(central.size()));
        PutLE32(out, centralAt);
        PutLE16(out, 0);
    }
    return out;
}
