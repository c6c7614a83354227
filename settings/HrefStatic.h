#pragma once

#include <windows.h>

// Turns a static text control into a hyperlink: blue, underlined, a hand
// cursor, and a click opens the control's own text with the shell.
// CTreePropertyPage::SubclassItem installs WindowProc and stores the object
// as the control's property "CHrefStatic".
class CHrefStatic {
public:
    virtual ~CHrefStatic() = default;
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    // The shell's open-a-document call. Tests replace it to watch what a
    // click opens without starting a browser.
    using OpenDocumentFn = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
    static OpenDocumentFn s_openDocument;

    // Only web addresses are opened: the link's text comes from the
    // resource, and a text that is anything else is not handed to the shell.
    static bool IsWebAddress(const char* text);

private:
    static void Paint(HWND hwnd);
    static void Open(HWND hwnd);
};
