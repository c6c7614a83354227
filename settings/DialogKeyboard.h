// Keyboard handling for the modeless settings dialog. A modeless dialog gets
// Tab, Enter and Esc only when the message loop hands key messages to
// IsDialogMessage, and the host's loop does not know the plug-in's dialog.
// While a dialog is attached, a message hook of the thread does it instead:
// each key message for the dialog or one of its descendants goes to
// IsDialogMessage, and is dropped from the loop when the dialog used it.
#pragma once

#include <windows.h>

namespace DialogKeyboard {

// Starts (or keeps) the hook for `dialog`; a handful of dialogs at a time.
void Attach(HWND dialog);
// Stops serving `dialog`; the hook goes when no dialog is left.
void Detach(HWND dialog);

} // namespace DialogKeyboard
