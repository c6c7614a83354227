/*
 * Serves up to four dialogs with a single message hook: Attach records a window and installs the
 * hook with the first one, GetMessageHook matches each key message to a recorded dialog, and
 * Detach removes the hook once the table is empty. The hook is tied to the thread that calls
 * Attach, so that must be the thread whose loop fetches the dialog's messages.
 */
#include "settings/DialogKeyboard.h"

namespace {

constexpr int kMaxDialogs = 4;
HWND g_dialogs[kMaxDialogs] = {};
HHOOK g_hook = nullptr;

bool IsKeyMessage(UINT message) {
    return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

LRESULT CALLBACK GetMessageHook(int code, WPARAM removal, LPARAM lParam) {
    auto* msg = reinterpret_cast<MSG*>(lParam);
    // Only messages that leave the queue now: a peek that leaves the message
    // in place will see it again.
    if (code == HC_ACTION && removal == PM_REMOVE && IsKeyMessage(msg->message)) {
        for (HWND dialog : g_dialogs) {
            if (!dialog || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)))
                continue;
            if (IsDialogMessageA(dialog, msg)) {
                // The host's loop still receives this message after the hook returns, so blanking
                // it to WM_NULL keeps the key from being handled a second time.
                msg->message = WM_NULL;
                msg->wParam = 0;
                msg->lParam = 0;
            }
            break;
        }
    }
    return CallNextHookEx(g_hook, code, removal, lParam);
}

} // namespace

namespace DialogKeyboard {

void Attach(HWND dialog) {
    if (!dialog)
        return;
    for (HWND& slot : g_dialogs) {
        if (slot == dialog)
            return;
    }
    for (HWND& slot : g_dialogs) {
        if (slot)
            continue;
        slot = dialog;
        if (!g_hook)
            g_hook =
                SetWindowsHookExA(WH_GETMESSAGE, GetMessageHook, nullptr, GetCurrentThreadId());
        return;
    }
}

void Detach(HWND dialog) {
    bool any = false;
    for (HWND& slot : g_dialogs) {
        if (slot == dialog)
            slot = nullptr;
        any = any || slot;
    }
    if (!any && g_hook) {
        UnhookWindowsHookEx(g_hook);
        g_hook = nullptr;
    }
}

} // namespace DialogKeyboard
