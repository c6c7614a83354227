#include "mainwnd/MainWnd.h"

#include "album/AlbumLoader.h"
#include "album/ByteSource.h"
#include "album/CodePage.h"

// Reads the archive named by m_szFileName into the index and the track list.
// A file that cannot be opened leaves both empty and m_bAlbumLoaded 0, as the
// caller left them.
int CMainWnd::LoadArchive() {
    std::unique_ptr<IByteSource> file = OpenFileForReading(m_szFileName);
    if (!file) {
        return 0;
    }
    m_bAlbumLoaded = LoadAlbum(*file, m_ArchiveIndex, m_TrackList, SystemCodePage());
    return 0;
}
