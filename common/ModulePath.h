// The full path of a loaded module, as the system reports it in the ANSI
// code page.
#pragma once

#include <windows.h>

#include <string>

// Full path of module; empty when the system cannot tell it or it does not
// fit in MAX_PATH.
std::string ModulePath(HMODULE module);
