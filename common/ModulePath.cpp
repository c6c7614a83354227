/*
 * Fetches a module's path, turning failure or 260 characters and more into empty.
 */
#include "common/ModulePath.h"

std::string ModulePath(HMODULE module) {
    char path[MAX_PATH + 1];
    DWORD length = GetModuleFileNameA(module, path, sizeof path);
    if (length == 0 || length >= MAX_PATH) {
        return std::string();
    }
    return std::string(path, length);
}
