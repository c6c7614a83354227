#include "AlbumLoader.h"

#include "LocalHeaderWalk.h"

int LoadAlbum(IByteSource& file, CArchiveIndex& index, CTrackList& tracks, const CodePage& cp) {
    index.Clear();
    tracks.Clear();

    LocalHeaderWalk walk(file);
    LocalHeader header;
    while (walk.Count() < kMaxLocalHeaders && walk.Next(header)) {
        if (header.method == 0) {
            index.Add(header.name.c_str(), header.dataOffset, header.compressedSize);
        }
    }

    for (ArchiveEntry* e = index.head; e; e = e->next) {
        tracks.AddMember(file, e, cp);
    }
    if (!tracks.head) {
        index.Clear();
        tracks.Clear();
        return 0;
    }
    return 1;
}
