// What the panels see of the window that holds them: the album's tracks and
// the options that shape the rows, the two playback actions, the window's
// open and shade state, and the host main window. The plug-in's controller
// implements it; the panels never reach the controller itself.
#pragma once

#include <windows.h>

class CSkinPanel;
class CTrackList;

class IPanelOwner {
public:
    // The current album's tracks (and where playback is in them).
    virtual const CTrackList& Tracks() const = 0;
    virtual bool IsAlbumLoaded() const = 0;
    // The row form for albums of several artists, and for those of one.
    virtual int PrintForm() const = 0;
    virtual int PrintForm2() const = 0;
    // The "use the host's cursors" option.
    virtual bool UsesHostCursors() const = 0;
    // The host main window every host message goes to.
    virtual HWND HostWindow() const = 0;

    // Plays track `index` of the album, or seeks to `time` (ms into the
    // stream); both return 0 when they could not.
    virtual int PlayTrack(int index) = 0;
    virtual int SeekTo(int time) = 0;

    // The panel that gets the input and the poll's repaints; the window-shade
    // state that chooses it; the list panel's view reset count, which the
    // shade bar follows too.
    virtual CSkinPanel* ActivePanel() const = 0;
    virtual bool IsWindowShade() const = 0;
    virtual int ListViewResets() const = 0;

    // The close button hid the window: automatic showing goes off, the
    // settings are saved, and the window stays closed until reopened.
    virtual void OnWindowClosed() = 0;
    // Enters or leaves window-shade mode for `window`: its size, the windows
    // docked to it and the active panel.
    virtual void ApplyWindowShade(HWND window, BOOL shaded) = 0;

protected:
    ~IPanelOwner() = default;
};
