// Builds an album straight into a CMainWnd's archive index and track list,
// without a file: one stored member and one track per entry.
#pragma once

#include <cstring>
#include <initializer_list>

#include "album/CodePage.h"
#include "album/TrackInfo.h"
#include "mainwnd/MainWnd.h"

struct TrackSpec {
    const char* name; // member name; the title comes from it
    int duration;     // ms, uncorrected
    int sampleRate;   // Hz
};

inline void FillAlbum(CMainWnd& wnd, std::initializer_list<TrackSpec> tracks) {
    uint32_t offset = 30;
    for (const TrackSpec& track : tracks) {
        uint32_t size = static_cast<uint32_t>(track.duration) * 16; // 128 kbit/s
        wnd.m_ArchiveIndex.Add(track.name, offset, size);
        TrackInfo info;
        info.duration = track.duration;
        info.sampleRate = track.sampleRate;
        wnd.m_TrackList.AddTrack(wnd.m_ArchiveIndex.tail, info, SystemCodePage());
        offset += size + 30 + static_cast<uint32_t>(std::strlen(track.name));
    }
    wnd.m_bAlbumLoaded = wnd.m_TrackList.GetCount() > 0 ? 1 : 0;
}
