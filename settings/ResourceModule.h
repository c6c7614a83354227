#pragma once

#include <windows.h>

// The module that carries the plug-in's resources: the one this code is
// linked into. That is gen_MvlList.dll in the host, and the test executable
// when a test links the plug-in statically together with its resources.
HINSTANCE ResourceModule();

// String `id` of that module's string table in the ANSI code page, or ""
// when it is missing. Always NUL-terminated within `size` bytes.
void LoadResourceText(UINT id, char* buffer, int size);
