// Builds an album straight into a CMainWnd's archive index and track list,
// without a file: one stored member and one track per entry.
#pragma once

#include <initializer_list>

#include "TrackFixture.h"
#include "mainwnd/MainWnd.h"

inline void FillAlbum(CMainWnd& wnd, std::initializer_list<TrackSpec> tracks) {
    AddTracks(wnd.m_TrackList, &wnd.m_ArchiveIndex, tracks);
    wnd.m_bAlbumLoaded = wnd.m_TrackList.GetCount() > 0 ? 1 : 0;
}
