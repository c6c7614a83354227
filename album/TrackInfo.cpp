#include "TrackInfo.h"

#include <climits>
#include <cstring>

#include "BoundedReader.h"
#include "Id3Text.h"
#include "MpegHeader.h"
#include "NodeList.h"
#include "OwnedText.h"

TrackInfo::TrackInfo() = default;

TrackInfo::~TrackInfo() {
    tagFlags = 0;
    v1Title[0] = v1Artist[0] = '\0';
    v1TitleText.clear();
    v1ArtistText.clear();
    ClearFrames();
}

void TrackInfo::ClearFrames() {
    DestroyNodes(frames, lastFrame, [](Id3Frame* f) {
        delete[] f->data;
        delete[] f->text;
        delete f;
    });
}

uint32_t TrackInfo::SynchsafeToInt(const unsigned char b[4]) {
    return static_cast<uint32_t>(b[0]) << 21 | static_cast<uint32_t>(b[1]) << 14 |
           static_cast<uint32_t>(b[2]) << 7 | b[3];
}

int TrackInfo::Analyse(IByteSource& file, uint32_t offset, uint32_t size, const CodePage& cp) {
    // A member that runs past the end of the file (a truncated archive) is
    // not analysed: its byte count would promise audio that is not there.
    if (static_cast<uint64_t>(offset) + size > file.Size()) {
        return 0;
    }
    BoundedReader member(file, offset, size);
    if (!member.Read(v2Header, sizeof v2Header)) {
        return 0;
    }
    if (v2Header[0] == 'P' && v2Header[1] == 'K') {
        return 0;
    }

    long long tagBytes = 0;
    if (std::memcmp(v2Header, "ID3", 3) == 0) {
        v2Size = SynchsafeToInt(v2Header + 6);
        tagBytes = static_cast<long long>(v2Size) + 10;
        BoundedReader tag = member.Take(v2Size);
        ReadTag(tag, cp);
        tagFlags |= 2;
    }

    ReadV1(file, offset, size, cp);

    long long audioBytes = static_cast<long long>(size) - ((tagFlags & 1) ? 128 : 0) - tagBytes;
    uint32_t headerBytes = static_cast<uint32_t>(tagBytes);
    if (!(tagFlags & 2)) {
        unsigned char riff[20];
        BoundedReader start(file, offset, size);
        if (start.Read(riff, sizeof riff) && std::memcmp(riff, "RIFF", 4) == 0) {
            // The data chunk cannot hold more than the member does (writers of
            // streams of unknown length put 0xFFFFFFFF there).
            uint32_t dataSize = BoundedReader::LittleEndian32(riff + 16);
            audioBytes = dataSize < size - 20 ? dataSize : size - 20;
            headerBytes = 20;
        }
    }

    // A member shorter than its tags has no audio to time; a frame header
    // that still fits inside it gives the bit rate and frequency all the same.
    audioOffset = headerBytes;
    BoundedReader audio(file, offset, size);
    audio.Seek(headerBytes);
    TimeFromFirstFrame(audio, audioBytes < 0 ? 0 : audioBytes);
    return 1;
}

namespace {

// One read takes in the longest first frame there is (MPEG-2.5 Layer II at
// 160 kbit/s and 8 kHz, padded), so the header, the encoder's block and
// mostly the next frame's header come in together.
constexpr uint32_t kFirstFrameRead = 2881;

// Average bit rates an MPEG audio stream can have, kbit/s.
constexpr long long kMinBitrate = 8;
constexpr long long kMaxBitrate = 448;

} // namespace

void TrackInfo::TimeFromFirstFrame(BoundedReader& audio, long long audioBytes) {
    // The header must sit right behind the tag or the RIFF header: there is
    // no search for the frame sync.
    unsigned char frame[kFirstFrameRead];
    uint32_t n = audio.ReadSome(frame, sizeof frame);
    if (n < 4) {
        return;
    }
    MpegHeader header = MpegHeader::Parse(frame);
    if (!header.HasRate()) {
        return;
    }
    bitrate = header.bitrate;
    sampleRate = header.sampleRate;
    uint32_t frameLength = header.FrameLength();
    vbrHeader = VbrHeader::Find(header, frame, frameLength < n ? frameLength : n);
    if (vbrHeader.hasCount && TimeFromFrameCount(header, vbrHeader.frameCount, audioBytes)) {
        return;
    }
    if (vbrHeader.Found()) {
        // The header frame's own bit rate says nothing about the stream (an
        // encoder writes it at whatever rate holds the block): the frame
        // behind it, inside the one read unless the member ends first, tells
        // the rate to estimate with.
        MpegHeader next;
        if (frameLength + 4 <= n) {
            next = MpegHeader::Parse(frame + frameLength);
        }
        if (next.IsValid() && next.sampleRate == sampleRate) {
            bitrate = next.bitrate;
        }
    }
    Estimate(audioBytes);
}

bool TrackInfo::TimeFromFrameCount(const MpegHeader& header, uint32_t frameCount,
                                   long long audioBytes) {
    // The header frame decodes too: the stream holds one frame more than the
    // block counts.
    if (frameCount == 0 || audioBytes <= 0) {
        return false;
    }
    long long frameTotal = static_cast<long long>(frameCount) + 1;
    long long ms = frameTotal * header.SamplesPerFrame() * 1000 / header.PlayingRate();
    // A count that gives an average no stream can have is damaged, or belongs
    // to another stream: it is no count.
    long long bits = audioBytes * 8;
    if (ms == 0 || bits < kMinBitrate * ms || bits > kMaxBitrate * ms) {
        return false;
    }
    duration = ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
    // Rounded: a CBR stream shows its nominal rate, not one below it.
    bitrate = static_cast<int>((bits + ms / 2) / ms);
    durationSource = DurationSource::FrameCount;
    return true;
}

void TrackInfo::Estimate(long long audioBytes) {
    long long ms = audioBytes / (bitrate / 8);
    duration = ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
    durationSource = DurationSource::Estimate;
}

void TrackInfo::ReadTag(BoundedReader& tag, const CodePage& cp) {
    // ID3v2.3 counts sizes in plain 32-bit numbers, and its extended-header
    // size leaves out its own four bytes; ID3v2.4 uses synchsafe sizes that
    // include them.
    bool plainSizes = v2Header[3] == 3;
    if (v2Header[5] & 0x40) {
        unsigned char b[4];
        if (!tag.Read(b, sizeof b)) {
            return;
        }
        if (plainSizes) {
            tag.Skip(BoundedReader::BigEndian32(b));
        } else {
            uint32_t extended = SynchsafeToInt(b);
            if (extended < 4) {
                return;
            }
            tag.Skip(extended - 4);
        }
        if (!tag.ok()) {
            return;
        }
    }
    ReadFrames(tag, plainSizes, cp);
}

uint32_t TrackInfo::ReadFrames(BoundedReader& tag, bool plainSizes, const CodePage& cp) {
    uint32_t walked = 0;
    // Only whole frames inside the tag count: a frame header that does not
    // fit, or a size larger than what remains of the tag, ends the walk.
    unsigned char h[10];
    while (tag.Remaining() >= 10 && tag.Read(h, sizeof h)) {
        uint32_t size = plainSizes ? BoundedReader::BigEndian32(h + 4) : SynchsafeToInt(h + 4);
        if (size == 0 || size > tag.Remaining()) {
            break;
        }
        Id3Frame* frame = new Id3Frame{};
        std::memcpy(frame->id, h, 4);
        frame->size = size;
        std::memcpy(frame->flags, h + 8, 2);
        if (frame->id[0] == 'T') {
            frame->data = new unsigned char[size + 1];
            // A read that fails (the file shrank under us) leaves an empty text.
            bool read = tag.Read(frame->data, size);
            frame->data[read ? size : 0] = 0;
            frame->text = CopyText(read ? DecodeId3Text(frame->data, size, cp).c_str() : "");
            if (read) {
                frame->wideText = DecodeId3Utf16(frame->data, size, cp);
            }
        } else if (std::memcmp(frame->id, "APIC", 4) == 0) {
            BoundedReader body = tag.Take(size);
            NotePicture(body, h);
        } else {
            // Other frames are never looked at: their bodies are stepped over.
            tag.Skip(size);
        }
        AppendNode(frames, lastFrame, frame);
        walked += 10 + size;
    }
    return walked;
}

// Only the picture's place is kept: its bytes are read when it is exported.
// Pictures whose bytes are not stored as they stand (an unsynchronised tag; a
// compressed, encrypted, grouped or unsynchronised frame) are not taken.
void TrackInfo::NotePicture(BoundedReader& body, const unsigned char header[10]) {
    const int major = v2Header[3];
    if (frontCover.Found() || (major != 3 && major != 4) || (v2Header[5] & 0x80)) {
        return;
    }
    const unsigned char encodedFlags = major == 3 ? 0xE0 : 0x4F;
    if (header[9] & encodedFlags) {
        return;
    }
    ApicPicture picture;
    if (!ReadApicFrame(body, picture)) {
        return;
    }
    if (!firstPicture.Found()) {
        firstPicture = picture.where;
    }
    if (picture.pictureType == kFrontCoverPictureType) {
        frontCover = picture.where;
    }
}

namespace {

// Spaces at the end of an ID3v1 field are cut, but never its first character.
void TrimRight(char* field) {
    for (size_t i = std::strlen(field); i-- > 1 && field[i] == ' ';) {
        field[i] = '\0';
    }
}

} // namespace

void TrackInfo::ReadV1(IByteSource& file, uint32_t offset, uint32_t size, const CodePage& cp) {
    if (size < 128) {
        return;
    }
    BoundedReader block(file, offset + size - 128, 128);
    unsigned char b[63];
    if (!block.Read(b, sizeof b) || std::memcmp(b, "TAG", 3) != 0) {
        return;
    }
    tagFlags |= 1;
    std::memcpy(v1Title, b + 3, 30);
    v1Title[30] = '\0';
    std::memcpy(v1Artist, b + 33, 30);
    v1Artist[30] = '\0';
    TrimRight(v1Title);
    TrimRight(v1Artist);
    v1TitleText = cp.toUtf16(v1Title, std::strlen(v1Title));
    v1ArtistText = cp.toUtf16(v1Artist, std::strlen(v1Artist));
}

const Id3Frame* TrackInfo::FindTextFrame(const char id[4]) const {
    if (!(tagFlags & 2)) {
        return nullptr;
    }
    for (const Id3Frame* f = frames; f; f = f->next) {
        if (std::memcmp(f->id, id, 4) == 0) {
            return f->text ? f : nullptr;
        }
    }
    return nullptr;
}

const char* TrackInfo::FindFrame(const char id[4]) const {
    const Id3Frame* frame = FindTextFrame(id);
    return frame ? frame->text : "";
}

const char16_t* TrackInfo::FindFrameText(const char id[4]) const {
    const Id3Frame* frame = FindTextFrame(id);
    return frame ? frame->wideText.c_str() : u"";
}

const char* TrackInfo::GetArtist() const {
    const char* text = FindFrame("TPE1");
    return *text ? text : v1Artist;
}

const char* TrackInfo::GetTitle() const {
    const char* text = FindFrame("TIT2");
    return *text ? text : v1Title;
}

// The frame wins exactly when it wins for the 8-bit form, so both forms
// always show the same source.
const char16_t* TrackInfo::GetArtistText() const {
    return *FindFrame("TPE1") ? FindFrameText("TPE1") : v1ArtistText.c_str();
}

const char16_t* TrackInfo::GetTitleText() const {
    return *FindFrame("TIT2") ? FindFrameText("TIT2") : v1TitleText.c_str();
}
