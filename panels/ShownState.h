// What a panel's last paint showed, so that the poll timer's refresh paints
// only when something it would show has changed. State is a struct of fields
// of one type (no padding), compared byte for byte.
#pragma once

#include <cstring>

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
