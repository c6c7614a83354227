#include "TrackInfo.h"

TrackInfo::TrackInfo() = default;
TrackInfo::~TrackInfo() {
    ClearFrames();
}

void TrackInfo::ClearFrames() {
    while (frames) {
        Id3Frame* next = frames->next;
        delete[] frames->data;
        delete[] frames->text;
        delete frames;
        frames = next;
    }
    lastFrame = nullptr;
}

void TrackInfo::AppendFrame(Id3Frame* frame) {
    frame->prev = lastFrame;
    frame->next = nullptr;
    if (lastFrame) {
        lastFrame->next = frame;
    } else {
        frames = frame;
    }
    lastFrame = frame;
}

int TrackInfo::Analyse(IByteSource&, uint32_t, uint32_t, const CodePage&) {
    return 0;
}

const char* TrackInfo::FindFrame(const char*) const {
    return "";
}
const char* TrackInfo::GetArtist() const {
    return v1Artist;
}
const char* TrackInfo::GetTitle() const {
    return v1Title;
}

uint32_t TrackInfo::SynchsafeToInt(const unsigned char b[4]) {
    return static_cast<uint32_t>(b[0]) << 21 | static_cast<uint32_t>(b[1]) << 14 |
           static_cast<uint32_t>(b[2]) << 7 | b[3];
}
