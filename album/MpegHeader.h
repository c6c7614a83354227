#pragma once
// The four bytes of an MPEG audio frame header, decoded the way the track
// analysis reads them: the version bit alone tells MPEG-1 from the lower
// sampling frequencies (MPEG-2.5 counts as MPEG-2).
#include <cstdint>

struct MpegHeader {
    int versionBits = 0;   // bits 4-3 of byte 1: 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5, 1 reserved
    int layerCode = 0;     // bits 2-1 of byte 1: 3 Layer I, 2 Layer II, 1 Layer III, 0 reserved
    int bitrateIndex = 0;  // bits 7-4 of byte 2
    int samplingIndex = 0; // bits 3-2 of byte 2
    int padding = 0;       // bit 1 of byte 2
    int channelMode = 0;   // bits 7-6 of byte 3: 3 mono
    int bitrate = 0;       // kbit/s; 0 when the indexes give none
    int sampleRate = 0;    // Hz; 0 when the indexes give none
    bool sync = false;     // the 11 frame-sync bits are set

    static MpegHeader Parse(const unsigned char h[4]);

    bool IsMpeg1() const { return (versionBits & 1) != 0; }
    // The frequency the frames really play at, Hz: sampleRate, but half of it
    // for MPEG-2.5 (version bits 00), which sampleRate counts as MPEG-2.
    int PlayingRate() const { return versionBits == 0 ? sampleRate / 2 : sampleRate; }
    // A bit rate and a sampling frequency to time the member with.
    bool HasRate() const { return bitrate != 0 && sampleRate != 0; }
    // What a decoder accepts as the header of a frame.
    bool IsValid() const { return sync && versionBits != 1 && HasRate(); }
    // Bytes in the frame, header included (0 without a rate).
    uint32_t FrameLength() const;
    // Samples each frame decodes to: 384 for Layer I, 1152 for Layer II and
    // for MPEG-1 Layer III, 576 for Layer III at the lower frequencies.
    int SamplesPerFrame() const;
    // Bytes of side information between the header and the main data
    // (Layer III), where an encoder's "Xing" or "Info" block begins.
    uint32_t SideInfoLength() const;
};
