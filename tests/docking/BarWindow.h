// Windows for the shade panel tests: a plug-in window in shade mode with its shade panel bound to a
// skin, and a track list filled in code.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Canvas.h"
#include "mainwnd/MainWnd.h"

HWND CreateBarWindow(int x, int y, int width, int height);

// A plug-in window in shade mode with its shade panel bound to a skin, and a
// second window that can take the keyboard focus away from it.
class BarWindow {
public:
    BarWindow(int width, HBITMAP skin) : owner(new CMainWnd) {
        hwnd = CreateBarWindow(100, 100, width, kShadeHeight);
        other = CreateBarWindow(100, 300, 100, 50);
        CShadePanel& p = owner->m_ShadePanel;
        p.m_pOwner = owner.get();
        p.m_hWnd = hwnd;
        p.m_hSkinBitmap = skin;
        p.SetFontSize(10);
        owner->m_bWindowShade = 1;
        owner->m_pActivePanel = &p;
        owner->m_TrackList.curIndex = 99; // names no track: no text
    }
    ~BarWindow() {
        DestroyWindow(hwnd);
        DestroyWindow(other);
    }
    BarWindow(const BarWindow&) = delete;
    BarWindow& operator=(const BarWindow&) = delete;

    CShadePanel& Panel() { return owner->m_ShadePanel; }
    void Focus(bool onBar) { SetFocus(onBar ? hwnd : other); }
    int Width() const {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        return rc.right - rc.left;
    }
    std::unique_ptr<Canvas> Render() {
        RECT rc;
        GetClientRect(hwnd, &rc);
        auto canvas = std::make_unique<Canvas>(rc.right, rc.bottom);
        Panel().Paint(canvas->Dc());
        return canvas;
    }

    std::unique_ptr<CMainWnd> owner;
    HWND hwnd;
    HWND other;
};

class SkinOwner {
public:
    explicit SkinOwner(HBITMAP skin) : m_skin(skin) {}
    ~SkinOwner() { DeleteObject(m_skin); }
    SkinOwner(const SkinOwner&) = delete;
    SkinOwner& operator=(const SkinOwner&) = delete;
    HBITMAP Get() const { return m_skin; }

private:
    HBITMAP m_skin;
};
