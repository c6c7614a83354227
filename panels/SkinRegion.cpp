#include "panels/SkinRegion.h"

namespace {

// A negative value counts from the far edge, anything else from the near one.
LONG ResolveEdge(LONG value, LONG nearEdge, LONG farEdge) {
    return value < 0 ? farEdge + value : nearEdge + value;
}

} // namespace

RECT ResolveAnchoredRect(const RECT& anchored, const RECT& client) {
    return RECT{ResolveEdge(anchored.left, client.left, client.right),
                ResolveEdge(anchored.top, client.top, client.bottom),
                ResolveEdge(anchored.right, client.left, client.right),
                ResolveEdge(anchored.bottom, client.top, client.bottom)};
}
