#pragma once

#include <windows.h>

// Turns a static text control into a hyperlink: blue, underlined, a hand
// cursor, and a click opens the control's own text with the shell.
class CHrefStatic {
public:
    virtual ~CHrefStatic() = default;
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
};
