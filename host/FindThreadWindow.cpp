/*
 * Ignores its argument and returns null, the answer for no window.
 */
#include "host/FindThreadWindow.h"

HWND FindThreadWindow(const char*) {
    return nullptr;
}
