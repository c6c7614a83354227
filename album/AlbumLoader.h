#pragma once
// Reading an album archive: the walk over its local file headers and the
// hand-over of every stored member to the track list.
#include "ArchiveIndex.h"
#include "ByteSource.h"
#include "CodePage.h"
#include "ReadAheadByteSource.h"
#include "TrackList.h"

// The number of local headers examined, stored or not: an album has at most
// 256 members.
constexpr int kMaxLocalHeaders = 256;

// Told of each track as the load analyses it, so that a caller who needs
// more of the analysis than the track keeps (mvl-album check) reads it
// there instead of analysing the member a second time.
class AlbumLoadObserver {
public:
    virtual ~AlbumLoadObserver() = default;
    virtual void OnTrack(IByteSource& file, const TrackEntry& track, const TrackInfo& info) = 0;
};

// Fills index with the stored members and tracks with the MP3 members.
// Returns 1 when at least one track came about; otherwise 0 with index and
// tracks cleared. Both lists are cleared first. The file is read through a
// read-ahead cache of two blocks of readAheadBlock bytes (0: every read goes
// to the file), which brings a load down to about two read calls a member.
int LoadAlbum(IByteSource& file, CArchiveIndex& index, CTrackList& tracks, const CodePage& cp,
              uint32_t readAheadBlock = ReadAheadByteSource::kDefaultBlockSize);
// The same, telling observer of each track; file is the source the
// analysis read, to be read further through.
int LoadAlbum(IByteSource& file, CArchiveIndex& index, CTrackList& tracks, const CodePage& cp,
              AlbumLoadObserver& observer);
