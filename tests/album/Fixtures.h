#pragma once
// Writers for test material built in code: stored ZIP archives, ID3v2.3/2.4
// tags, ID3v1 blocks, MPEG audio frame headers and RIFF wrappers. Each shows
// exactly the bytes a test is about.
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

Bytes ToBytes(const std::string& text);
Bytes Concat(std::initializer_list<Bytes> parts);
void PutLE16(Bytes& out, uint32_t v);
void PutLE32(Bytes& out, uint32_t v);
void PutBE32(Bytes& out, uint32_t v);
Bytes Synchsafe(uint32_t v);

// An MPEG audio frame header.
struct MpegSpec {
    int versionBits = 3; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int layerCode = 1;   // 3 Layer I, 2 Layer II, 1 Layer III
    int bitrateIndex = 9;
    int samplingIndex = 0;
    bool mono = false;
};
Bytes MpegHeaderBytes(const MpegSpec& format);

// audioBytes of audio: the frame header, then filler.
Bytes MpegAudio(const MpegSpec& format, uint32_t audioBytes);

// Whole Layer III frames one behind the other, one of each bit-rate index
// given, each as long as its header says (unpadded), filled with filler.
Bytes MpegFrames(const MpegSpec& format, std::initializer_list<int> bitrateIndexes);

// A first frame of length bytes (header included, filler behind the block)
// holding an encoder's block: "Xing" or "Info" behind the side information
// with its flags and, when flag bit 0 is set, the frame count; or "VBRI" 32
// bytes behind the header with the frame count 14 bytes after the tag.
Bytes XingFrame(const MpegSpec& format, uint32_t length, const char* tag, uint32_t flags,
                uint32_t frameCount);
Bytes VbriFrame(const MpegSpec& format, uint32_t length, uint32_t frameCount);

// An ID3v2 tag of major version 3 or 4.
class Id3v2Builder {
public:
    explicit Id3v2Builder(int major = 4) : major_(major) {}
    // A text frame: encoding byte, then the text bytes as given.
    Id3v2Builder& Text(const char* id, unsigned char encoding, const Bytes& text);
    Id3v2Builder& Frame(const char* id, const Bytes& body);
    // A frame whose size field is written as given, whatever the body is.
    Id3v2Builder& FrameWithSizeField(const char* id, uint32_t sizeField, const Bytes& body);
    // A frame with these format flags (the second flag byte).
    Id3v2Builder& FrameWithFlags(const char* id, unsigned char formatFlags, const Bytes& body);
    Id3v2Builder& Padding(uint32_t n);
    // Bytes appended to the frames as they are.
    Id3v2Builder& Raw(const Bytes& bytes);
    // Pads the frames so that v2Size becomes exactly size.
    Id3v2Builder& PadTo(uint32_t size);
    // An extended header with n bytes behind its size field.
    Id3v2Builder& ExtendedHeader(uint32_t n);
    // An extended header whose size field is written as given (synchsafe in 2.4).
    Id3v2Builder& ExtendedHeaderSizeField(uint32_t field);
    // Writes this v2Size into the header instead of the real one.
    Id3v2Builder& DeclaredSize(uint32_t size);
    // Sets the tag header's unsynchronisation flag (0x80).
    Id3v2Builder& Unsynchronised();
    Bytes Build() const;

private:
    Bytes SizeField(uint32_t v) const;
    int major_;
    Bytes frames_;
    Bytes extended_;
    bool hasExtended_ = false;
    uint32_t padTo_ = 0;
    bool declared_ = false;
    bool unsynchronised_ = false;
    uint32_t declaredSize_ = 0;
};

// The body of an APIC frame: text encoding, MIME type and its NUL, picture
// type, the description bytes as given (with their terminator), the picture.
Bytes ApicBody(unsigned char encoding, const std::string& mime, unsigned char pictureType,
               const Bytes& description, const Bytes& picture);
// Picture bytes that begin like a JPEG (FF D8 FF), a BMP ("BM") or a PNG.
Bytes JpegBytes(uint32_t size, unsigned char fill = 0x11);
Bytes BmpBytes(uint32_t size);
Bytes PngBytes(uint32_t size);

// A 128-byte ID3v1 block; fields longer than 30 bytes are cut.
Bytes Id3v1(const std::string& title, const std::string& artist);

// The RIFF wrapper the analysis knows: data chunk size at byte 16, MPEG data from byte 20.
Bytes RiffWrap(const Bytes& mpeg, uint32_t dataSizeField);

struct ZipMember {
    std::string name;
    Bytes data;
    uint16_t method = 0;
    uint16_t flags = 0;
    Bytes extra;
    // For a compressed member: the bytes data inflates to, whose CRC-32 and
    // length the headers carry.
    Bytes uncompressed;
};

// A ZIP archive written member behind member, with a central directory
// unless told otherwise.
class ZipWriter {
public:
    ZipWriter& Add(const std::string& name, const Bytes& data, uint16_t method = 0);
    ZipWriter& Add(const ZipMember& member);
    ZipWriter& WithoutCentralDirectory();
    Bytes Build() const;
    // Data offset of member i in the built archive.
    uint32_t DataOffset(size_t i) const;

private:
    std::vector<ZipMember> members_;
    bool central_ = true;
};

uint32_t Crc32(const Bytes& data);
