// What a panel's last paint showed, so that the poll timer's refresh paints
// only when something it would show has changed. State is a struct of fields
// of one type (no padding), compared byte for byte.
#pragma once

#include <cstdint>
#include <cstring>

#include "panels/SkinPanel.h"

// What every panel's frame shows: the size, the focus, the two title-bar
// buttons pressed, and the looks (font and skin, see m_nLooks).
struct FrameShown {
    intptr_t width, height, focused, closeHot, shadeHot, looks;
};

inline FrameShown FrameShownNow(const CSkinPanel& panel) {
    const RECT client = panel.ClientRect();
    const HWND window = panel.m_hWnd;
    return FrameShown{client.right,         client.bottom,        window && GetFocus() == window,
                      panel.m_close.m_bHot, panel.m_shade.m_bHot, panel.m_nLooks};
}

template <class State> class ShownState {
public:
    // True when now differs from the last paint, or nothing was painted yet.
    bool Changed(const State& now) const {
        return !m_bValid || std::memcmp(&now, &m_last, sizeof now) != 0;
    }
    void Painted(const State& shown) {
        m_last = shown;
        m_bValid = true;
    }

private:
    State m_last = {};
    bool m_bValid = false;
};
