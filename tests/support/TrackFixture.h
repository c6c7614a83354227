// The one way the Windows tests build tracks in code: straight into a track
// list (and an archive index when there is one), without a file, as the
// album loader would have left them.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "album/ArchiveIndex.h"
#include "album/CodePage.h"
#include "album/OwnedText.h"
#include "album/TrackInfo.h"
#include "album/TrackList.h"

struct TrackSpec {
    // A track whose title comes from its member name, as for a member
    // without tags.
    TrackSpec(const char* memberName, int durationMs, int sampleRateHz)
        : name(memberName), duration(durationMs), sampleRate(sampleRateHz) {}
    // A track with the given texts in the system code page, of any length.
    // The UTF-16 forms the panels draw; null: the 8-bit text read through
    // the system code page.
    TrackSpec(std::string artistIn, std::string titleIn, int durationMs,
              const char16_t* artistTextIn = nullptr, const char16_t* titleTextIn = nullptr)
        : duration(durationMs), hasTexts(true), artist(std::move(artistIn)),
          title(std::move(titleIn)), artistText(artistTextIn), titleText(titleTextIn) {}

    const char* name = "track.mp3";
    int duration = 0;       // ms, uncorrected
    int sampleRate = 44100; // Hz
    bool hasTexts = false;
    std::string artist;
    std::string title;
    const char16_t* artistText = nullptr;
    const char16_t* titleText = nullptr;
};

// Appends the tracks to list, each with a stored member in index when there
// is one (128 kbit/s, one behind the other); with texts, mixedArtists is set
// as the list would have found it.
inline void AddTracks(CTrackList& list, CArchiveIndex* index,
                      const std::vector<TrackSpec>& tracks) {
    const CodePage& cp = SystemCodePage();
    uint32_t offset = 30;
    bool texts = false;
    for (const TrackSpec& wanted : tracks) {
        ArchiveEntry* entry = nullptr;
        if (index) {
            const uint32_t size = static_cast<uint32_t>(wanted.duration) * 16;
            index->Add(wanted.name, offset, size);
            entry = index->tail;
            offset += size + 30 + static_cast<uint32_t>(std::strlen(wanted.name));
        }
        TrackInfo info;
        info.duration = wanted.duration;
        info.sampleRate = wanted.sampleRate;
        list.AddTrack(entry, info, cp);
        if (!wanted.hasTexts) {
            continue;
        }
        texts = true;
        TrackEntry* added = list.tail;
        delete[] added->artist;
        delete[] added->title;
        added->artist = CopyText(wanted.artist.c_str());
        added->title = CopyText(wanted.title.c_str());
        added->artistText = wanted.artistText
                                ? std::u16string(wanted.artistText)
                                : cp.toUtf16(wanted.artist.data(), wanted.artist.size());
        added->titleText = wanted.titleText ? std::u16string(wanted.titleText)
                                            : cp.toUtf16(wanted.title.data(), wanted.title.size());
    }
    if (texts) {
        list.mixedArtists = 0;
        for (TrackEntry* t = list.head; t && t->next; t = t->next) {
            if (std::strcmp(t->artist, t->next->artist) != 0 ||
                t->artistText != t->next->artistText) {
                list.mixedArtists = 1;
            }
        }
    }
}
