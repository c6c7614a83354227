#pragma once
// The album's tracks in archive order with their time map, and the playback
// follower's position fields.
#include <string>

#include "ArchiveIndex.h"
#include "ByteSource.h"
#include "CodePage.h"
#include "TrackInfo.h"

// True when name ends in ".mp3" (any letter case) right behind its last dot,
// found character by character: the members that become tracks.
bool IsMp3MemberName(const char* name, const CodePage& cp);

struct TrackEntry {
    TrackEntry* prev;
    TrackEntry* next;
    ArchiveEntry* entry; // owned by the archive index, cleared together with the list
    char* artist;        // owned; may be empty
    char* title;         // owned
    int duration;        // ms, as analysed (uncorrected)
    int sampleRate;      // Hz
    int bitrate;         // kbit/s
    int played;          // 1 once the track has been the current track
    // The artist and title in UTF-16, for display: made from the tag's own
    // encoding, or for a title from the member name, from the name's.
    std::u16string artistText;
    std::u16string titleText;
    // The pictures in the track's tag (TrackInfo::firstPicture, frontCover).
    PictureLocation firstPicture;
    PictureLocation frontCover;
    DurationSource durationSource = DurationSource::None; // where duration came from
};

class CTrackList {
public:
    CTrackList() = default;
    CTrackList(const CTrackList&) = delete;
    CTrackList& operator=(const CTrackList&) = delete;
    virtual ~CTrackList();

    // Adds a track for entry when its name ends in ".mp3" (any letter case),
    // analysing the member in file.
    void AddMember(IByteSource& file, ArchiveEntry* entry, const CodePage& cp);
    // Builds a track from entry and the analysed info and appends it.
    void AddTrack(ArchiveEntry* entry, const TrackInfo& info, const CodePage& cp);
    // Frees every track; the follower fields are left as they are.
    void Clear();
    int GetCount() const;
    // 0 or less: the first track; at or past the end: null.
    TrackEntry* GetAt(int index) const;
    int GetTotalTime() const { return totalTime; }
    int GetSampleRate(int index) const;
    int GetBitrate(int index) const;
    // 0 when there is no such track; corrected != 0 applies TimeCorrection.
    int GetDuration(int index, int corrected) const;
    // Sum of the durations of the tracks before index.
    int GetStartTime(int index, int corrected) const;
    // The host's time factor for a sampling frequency: whole frames of 1152
    // samples over the exact frame length.
    static double TimeCorrection(int sampleRate);

    int mixedArtists = 0;
    TrackEntry* tail = nullptr;
    TrackEntry* head = nullptr;
    int totalTime = 0;
    // Written only by the playback follower.
    int outputTime = -1;
    int curStart = 0;
    int curPos = 0;
    int curIndex = -1;
};
