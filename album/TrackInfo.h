#pragma once
// Analysis of one MP3 member: artist and title from its ID3v2 or ID3v1 tag,
// bit rate and sampling frequency from its first MPEG audio frame header, and
// its playing time.
#include <cstdint>
#include <string>

#include "ApicFrame.h"
#include "ByteSource.h"
#include "CodePage.h"
#include "VbrHeader.h"

class BoundedReader;
struct MpegHeader;

// Where a member's playing time came from.
enum class DurationSource {
    None,       // no usable first frame header: duration 0
    Estimate,   // audio bytes over one frame's bit rate (a constant rate assumed)
    FrameCount, // the encoder's count of frames in the first frame: exact
};

// One ID3v2 frame, owned by TrackInfo's list.
struct Id3Frame {
    char id[4];              // frame identifier, not terminated
    uint32_t size;           // body length
    unsigned char flags[2];  // as read, not used
    unsigned char* data;     // text frames: owned body, size bytes, and a NUL behind it;
                             // other frames: null (their bodies are skipped)
    char* text;              // owned; text frames only: the body's text in the code page
    std::u16string wideText; // text frames only: the body's text in UTF-16, for display
    Id3Frame* prev;
    Id3Frame* next;
};

class TrackInfo {
public:
    TrackInfo();
    TrackInfo(const TrackInfo&) = delete;
    TrackInfo& operator=(const TrackInfo&) = delete;
    virtual ~TrackInfo();

    // Examines the member whose data starts at offset and has size bytes.
    // Returns 0 when its first 10 bytes cannot be read or it begins with "PK",
    // else 1. Texts of ID3v2 text frames are converted to cp.
    int Analyse(IByteSource& file, uint32_t offset, uint32_t size, const CodePage& cp);

    // Text of "TPE1" if not empty, else the ID3v1 artist (may be empty).
    const char* GetArtist() const;
    // Text of "TIT2" if not empty, else the ID3v1 title (may be empty).
    const char* GetTitle() const;
    // Text of the first frame with this identifier; empty if there is none
    // or it is no text frame.
    const char* FindFrame(const char id[4]) const;
    // The same three texts in UTF-16, for display, each taken from the same
    // frame or ID3v1 field as its 8-bit form above.
    const char16_t* GetArtistText() const;
    const char16_t* GetTitleText() const;
    const char16_t* FindFrameText(const char id[4]) const;

    // b0<<21 | b1<<14 | b2<<7 | b3, the bytes not masked to 7 bits.
    static uint32_t SynchsafeToInt(const unsigned char b[4]);

    int tagFlags = 0; // bit 0: ID3v1 tag found; bit 1: ID3v2 tag found
    char v1Title[31] = {};
    char v1Artist[31] = {};
    std::u16string v1TitleText; // the ID3v1 fields in UTF-16, read through the code page
    std::u16string v1ArtistText;
    unsigned char v2Header[10] = {};
    uint32_t v2Size = 0;        // bytes of the ID3v2 tag behind its 10-byte header
    Id3Frame* frames = nullptr; // first frame, in tag order
    Id3Frame* lastFrame = nullptr;
    int sampleRate = 44100; // Hz
    int bitrate = 128;      // kbit/s
    int duration = 0;       // ms
    DurationSource durationSource = DurationSource::None;
    // The encoder's block in the first frame, if any.
    VbrHeader vbrHeader;
    // Where the first frame header was looked for, from the member's start:
    // behind the ID3v2 tag or the RIFF header (0 without either).
    uint32_t audioOffset = 0;
    // The first JPEG or BMP picture frame of the ID3v2 tag, and the first one
    // that is a front cover (picture type 3); not found without either.
    PictureLocation firstPicture;
    PictureLocation frontCover;

private:
    void ClearFrames();
    void ReadTag(BoundedReader& tag, const CodePage& cp);
    uint32_t ReadFrames(BoundedReader& tag, bool plainSizes, const CodePage& cp);
    void NotePicture(BoundedReader& body, const unsigned char header[10]);
    void ReadV1(IByteSource& file, uint32_t offset, uint32_t size, const CodePage& cp);
    const Id3Frame* FindTextFrame(const char id[4]) const;
    void TimeFromFirstFrame(BoundedReader& audio, long long audioBytes);
    bool TimeFromFrameCount(const MpegHeader& header, uint32_t frameCount, long long audioBytes);
    void Estimate(long long audioBytes);
};
