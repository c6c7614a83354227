#include "AlbumLoader.h"

#include "LocalHeaderWalk.h"
#include "MemberName.h"

namespace {

int LoadFrom(IByteSource& file, CArchiveIndex& index, CTrackList& tracks, const CodePage& cp,
             AlbumLoadObserver* observer) {
    // Each member is analysed as soon as its header is read: the analysis
    // then reads right behind the header, and its last read (the ID3v1 block
    // at the member's end) lies right before the next header, so a
    // read-ahead source serves the walk and the analysis in one pass.
    LocalHeaderWalk walk(file);
    LocalHeader header;
    while (walk.Count() < kMaxLocalHeaders && walk.Next(header)) {
        if (header.method == 0) {
            index.Add(MemberName(header, cp).c_str(), header.dataOffset, header.compressedSize,
                      MemberNameText(header, cp));
            if (!observer) {
                tracks.AddMember(file, index.tail, cp);
            } else if (IsMp3MemberName(index.tail->name, cp)) {
                TrackInfo info;
                info.Analyse(file, index.tail->offset, index.tail->size, cp);
                tracks.AddTrack(index.tail, info, cp);
                observer->OnTrack(file, *tracks.tail, info);
            }
        }
    }
    if (!tracks.head) {
        index.Clear();
        tracks.Clear();
        return 0;
    }
    return 1;
}

} // namespace

int LoadAlbum(IByteSource& file, CArchiveIndex& index, CTrackList& tracks, const CodePage& cp,
              uint32_t readAheadBlock) {
    index.Clear();
    tracks.Clear();
    if (!readAheadBlock) {
        return LoadFrom(file, index, tracks, cp, nullptr);
    }
    ReadAheadByteSource cached(file, readAheadBlock);
    return LoadFrom(cached, index, tracks, cp, nullptr);
}

int LoadAlbum(IByteSource& file, CArchiveIndex& index, CTrackList& tracks, const CodePage& cp,
              AlbumLoadObserver& observer) {
    index.Clear();
    tracks.Clear();
    ReadAheadByteSource cached(file);
    return LoadFrom(cached, index, tracks, cp, &observer);
}
