#include "AlbumLoader.h"

int LoadAlbum(IByteSource&, CArchiveIndex& index, CTrackList& tracks, const CodePage&) {
    index.Clear();
    tracks.Clear();
    return 0;
}
