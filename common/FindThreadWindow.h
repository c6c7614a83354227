#pragma once

#include <windows.h>

// The first top-level window of the calling thread, in the system's order,
// whose class name equals className exactly (case-sensitive); null if none.
HWND FindThreadWindow(const char* className);
