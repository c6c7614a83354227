#include "mainwnd/MainWnd.h"

#include "album/AlbumLoader.h"
#include "album/ByteSource.h"
#include "album/CodePage.h"

// The host's current file: by its UTF-16 path when the host gave one (it can
// name files the ANSI code page cannot), else by the ANSI path.
std::unique_ptr<IByteSource> CMainWnd::OpenArchiveFile() const {
    if (m_wszFileName[0]) {
        return OpenFileForReading(m_wszFileName);
    }
    return OpenFileForReading(m_szFileName);
}

// Reads the archive named by the host's path into the index and the track
// list. A file that cannot be opened leaves both empty and m_bAlbumLoaded 0,
// as the caller left them.
int CMainWnd::LoadArchive() {
    std::unique_ptr<IByteSource> file = OpenArchiveFile();
    if (!file) {
        return 0;
    }
    m_bAlbumLoaded = LoadAlbum(*file, m_ArchiveIndex, m_TrackList, SystemCodePage());
    return 0;
}
