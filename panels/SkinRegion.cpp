#include "panels/SkinRegion.h"

RECT ResolveAnchoredRect(const RECT& anchored, const RECT&) {
    return anchored;
}
