// The list panel's geometry in client pixels, written once: painting and
// hit-testing both read it, so that a part is hit where it is drawn.
#pragma once

namespace list_layout {

// The smallest window, and the steps the resize grip takes: one frame tile
// across, one side tile down.
constexpr int kMinWidth = 275;
constexpr int kMinHeight = 116;
constexpr int kStepAcross = 25;
constexpr int kStepDown = 29;

// The rows are drawn in a box at (kRowsLeft, kRowsTop), kRowsLessWidth and
// kRowsLessHeight smaller than the client area; they are hit in the fixed
// rectangle (kRowsLeft, kRowAreaTop) to (W - kRowAreaLessRight,
// H - kRowAreaLessBottom).
constexpr int kRowsLeft = 12;
constexpr int kRowsTop = 22;
constexpr int kRowsLessWidth = 32;
constexpr int kRowsLessHeight = 60;
constexpr int kRowAreaTop = 20;
constexpr int kRowAreaLessRight = 22;
constexpr int kRowAreaLessBottom = 38;

// The scroll thumb: drawn from kThumbTop down over H - kThumbPaintLess
// pixels; a drag spans the track less the thumb (H - kThumbDragLess),
// measured from kThumbDragOrigin; a press on the track centres the thumb on
// the pointer (kThumbJumpOrigin). At or below kMinScrollHeight the track has
// no span and the top stays where it is.
constexpr int kThumbTop = 20;
constexpr int kThumbPaintLess = 76;
constexpr int kThumbDragLess = 75;
constexpr int kThumbDragOrigin = 19;
constexpr int kThumbJumpOrigin = 29;
constexpr int kMinScrollHeight = 76;

// The seek knob: drawn kKnobAboveBottom above the bottom edge, from kSeekLeft
// across kSeekSpan pixels (the groove's 107 less the knob's 8, less 1); a
// press on the groove centres the knob on the pointer (kSeekJumpOrigin).
constexpr int kSeekLeft = 15;
constexpr int kSeekSpan = 98;
constexpr int kSeekJumpOrigin = 19;
constexpr int kKnobAboveBottom = 29;

// The knob's x for a position on a track of length (64-bit, so that a long
// track cannot overflow the product).
constexpr int KnobX(int position, int length) {
    return length > 0
               ? kSeekLeft + static_cast<int>(static_cast<long long>(position) * kSeekSpan / length)
               : kSeekLeft;
}

} // namespace list_layout
