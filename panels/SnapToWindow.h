// Snapping of a proposed window rectangle onto the edges and outer corners of
// another window, as the title-bar drag uses it.
#pragma once

#include <windows.h>

// The pull distance for edges; corner zones are 4 pixels square.
constexpr int g_nSnapDistance = 10;
constexpr int kSnapCornerSize = 4;

// Moves *rc (never resizing it) so that it clings to the window rectangle
// target when one of the eight edge and corner tests applies; TRUE if any did.
BOOL SnapRectToRect(const RECT& target, RECT* rc);
