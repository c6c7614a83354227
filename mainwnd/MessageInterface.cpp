// WM_USER codes 0 to 16: other plug-ins in the host process read the album
// and drive it through these.
#include "mainwnd/MainWnd.h"
#include "resources/Version.h"

#include "mainwnd/PluginMessages.h"

namespace {

const char kNoText[] = "";
const char kNoTitle[] = "(none)";

// The text is not copied: the caller gets a bare address, readable only inside the host process.
// ForgetAlbum clears the index and track list behind it, so it must not be kept across a change of
// album.
LRESULT Address(const char* text) {
    return reinterpret_cast<LRESULT>(text);
}

} // namespace

// Sets *handled up front so that each case can return directly; only the default case takes it
// back.
LRESULT CMainWnd::OnUserMessage(WPARAM wParam, LPARAM code, bool* handled) {
    *handled = true;
    // Positions follow the GetAt rule: negative selects the first element.
    const int index = static_cast<int>(wParam);
    switch (code) {
        case MVLMSG_VERSION:
            return kPluginVersion;
        case MVLMSG_ALBUMLOADED:
            return m_bAlbumLoaded;
        // Here wParam is a pointer, not a position, so index goes unused; a null name answers -1,
        // like a name not found.
        case MVLMSG_FINDMEMBER: {
            const char* name = reinterpret_cast<const char*>(wParam);
            return name ? m_ArchiveIndex.FindByName(name) : -1;
        }
        case MVLMSG_MEMBEROFFSET: {
            const ArchiveEntry* entry = m_ArchiveIndex.GetAt(index);
            return entry ? static_cast<LRESULT>(entry->offset) : 0;
        }
        case MVLMSG_MEMBERSIZE: {
            const ArchiveEntry* entry = m_ArchiveIndex.GetAt(index);
            return entry ? static_cast<LRESULT>(entry->size) : 0;
        }
        case MVLMSG_SHOWNPLAYING:
            return m_ListPanel.m_nShownPlaying;
        case MVLMSG_TRACKMEMBER: {
            const TrackEntry* track = m_TrackList.GetAt(index);
            // A track without an archive entry answers an empty string, never a null address.
            return Address(track && track->entry ? track->entry->name : kNoText);
        }
        case MVLMSG_TRACKCOUNT:
            return m_TrackList.GetCount();
        case MVLMSG_TRACKSTART:
            // The bare start, without the offset PlayTrack adds: a track starting at 60000 is
            // jumped to at 60200.
            return m_TrackList.GetStartTime(index, 0);
        case MVLMSG_TRACKSAMPLERATE:
            return m_TrackList.GetSampleRate(index);
        case MVLMSG_TRACKBITRATE:
            return m_TrackList.GetBitrate(index);
        case MVLMSG_PLAYINGTITLE: {
            const TrackEntry* track = m_TrackList.GetAt(m_ListPanel.m_nShownPlaying);
            return Address(track ? track->title : kNoTitle);
        }
        // The navigation codes answer 0 whether or not playback moved; OnPlay, for one, does
        // nothing while the host is paused.
        case MVLMSG_PLAY:
            OnPlay();
            return 0;
        case MVLMSG_PREVIOUS:
            OnPrevious();
            return 0;
        case MVLMSG_NEXT:
            OnNext();
            return 0;
        case MVLMSG_FIRST:
            OnFirst();
            return 0;
        case MVLMSG_LAST:
            OnLast();
            return 0;
        // The flag tells an unknown code from a real answer of 0, such as code 1 with no album
        // loaded.
        default:
            *handled = false;
            return 0;
    }
}
