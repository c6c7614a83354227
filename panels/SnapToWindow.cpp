// Eight tests, each on the rectangle as the tests before it left it: four
// edges of the target (with the tops, bottoms, lefts or rights lined up when
// they are close) and its four outer corners (diagonal contact).
#include "panels/SnapToWindow.h"

#include "panels/SkinPanel.h"

namespace {

enum class Align { None, Vertical, Horizontal };

struct SnapRule {
    RECT (*zone)(const RECT& w, int d);           // around one edge or corner of the target
    RECT (*probe)(const RECT& r);                 // a strip or corner pixel of the moving rectangle
    POINT (*place)(const RECT& w, const RECT& r); // the moving rectangle's new top-left
    Align align;
};

constexpr int c = kSnapCornerSize;

const SnapRule kRules[] = {
    // 1: left edge onto the target's right edge
    {[](const RECT& w, int d) {
         return RECT{w.right - d, w.top, w.right + d, w.bottom};
     },
     [](const RECT& r) {
         return RECT{r.left, r.top, r.left + 1, r.bottom};
     },
     [](const RECT& w, const RECT& r) {
         return POINT{w.right, r.top};
     },
     Align::Vertical},
    // 2: right edge onto the target's left edge
    {[](const RECT& w, int d) {
         return RECT{w.left - d, w.top, w.left + d, w.bottom};
     },
     [](const RECT& r) {
         return RECT{r.right - 1, r.top, r.right, r.bottom};
     },
     [](const RECT& w, const RECT& r) {
         return POINT{w.left - (r.right - r.left), r.top};
     },
     Align::Vertical},
    // 3: bottom edge onto the target's top edge
    {[](const RECT& w, int d) {
         return RECT{w.left, w.top - d, w.right, w.top + d};
     },
     [](const RECT& r) {
         return RECT{r.left, r.bottom - 1, r.right, r.bottom};
     },
     [](const RECT& w, const RECT& r) {
         return POINT{r.left, w.top - (r.bottom - r.top)};
     },
     Align::Horizontal},
    // 4: top edge onto the target's bottom edge
    {[](const RECT& w, int d) {
         return RECT{w.left, w.bottom - d, w.right, w.bottom + d};
     },
     [](const RECT& r) {
         return RECT{r.left, r.top, r.right, r.top + 1};
     },
     [](const RECT& w, const RECT& r) {
         return POINT{r.left, w.bottom};
     },
     Align::Horizontal},
    // 5: top-right corner onto the target's bottom-left corner
    {[](const RECT& w, int) {
         return RECT{w.left - c, w.bottom, w.left, w.bottom + c};
     },
     [](const RECT& r) {
         return RECT{r.right - 1, r.top, r.right, r.top + 1};
     },
     [](const RECT& w, const RECT& r) {
         return POINT{w.left - (r.right - r.left), w.bottom};
     },
     Align::None},
    // 6: bottom-right corner onto the target's top-left corner
    {[](const RECT& w, int) {
         return RECT{w.left - c, w.top - c, w.left, w.top};
     },
     [](const RECT& r) {
         return RECT{r.right - 1, r.bottom - 1, r.right, r.bottom};
     },
     [](const RECT& w, const RECT& r) {
         return POINT{w.left - (r.right - r.left), w.top - (r.bottom - r.top)};
     },
     Align::None},
    // 7: bottom-left corner onto the target's top-right corner
    {[](const RECT& w, int) {
         return RECT{w.right, w.top - c, w.right + c, w.top};
     },
     [](const RECT& r) {
         return RECT{r.left, r.bottom - 1, r.left + 1, r.bottom};
     },
     [](const RECT& w, const RECT& r) {
         return POINT{w.right, w.top - (r.bottom - r.top)};
     },
     Align::None},
    // 8: top-left corner onto the target's bottom-right corner
    {[](const RECT& w, int) {
         return RECT{w.right, w.bottom, w.right + c, w.bottom + c};
     },
     [](const RECT& r) {
         return RECT{r.left, r.top, r.left + 1, r.top + 1};
     },
     [](const RECT& w, const RECT&) {
         return POINT{w.right, w.bottom};
     },
     Align::None},
};

// How far the rectangle also moves so that its near end lines up with the
// target's: only when it lies inside the target's end by less than d.
int AlignInward(int inTowardsStart, int inTowardsEnd, int d) {
    if (inTowardsStart > 0 && inTowardsStart < d) {
        return -inTowardsStart;
    }
    if (inTowardsEnd > 0 && inTowardsEnd < d) {
        return inTowardsEnd;
    }
    return 0;
}

} // namespace

BOOL SnapRectToRect(const RECT& w, RECT* rc) {
    const int d = g_nSnapDistance;
    BOOL snapped = FALSE;
    for (const SnapRule& rule : kRules) {
        RECT& r = *rc;
        RECT zone = rule.zone(w, d);
        RECT probe = rule.probe(r);
        RECT hit;
        if (!IntersectRect(&hit, &zone, &probe)) {
            continue;
        }
        POINT to = rule.place(w, r);
        if (rule.align == Align::Vertical) {
            to.y += AlignInward(r.top - w.top, w.bottom - r.bottom, d);
        } else if (rule.align == Align::Horizontal) {
            to.x += AlignInward(r.left - w.left, w.right - r.right, d);
        }
        OffsetRect(&r, to.x - r.left, to.y - r.top);
        snapped = TRUE;
    }
    return snapped;
}

BOOL CSkinPanel::SnapToWindow(HWND target, RECT* rc) {
    RECT w;
    if (!rc || !target || !IsWindow(target) || !IsWindowVisible(target) ||
        !GetWindowRect(target, &w)) {
        return FALSE;
    }
    return SnapRectToRect(w, rc);
}
