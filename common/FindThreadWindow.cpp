/*
 * Walks the calling thread's windows, with a stack struct carrying the class name to the callback
 * and the match back.
 */
#include "common/FindThreadWindow.h"

#include <cstring>

namespace {

struct Search {
    const char* className;
    HWND found;
};

BOOL CALLBACK MatchClass(HWND hwnd, LPARAM param) {
    Search* search = reinterpret_cast<Search*>(param);
    char name[MAX_PATH + 1];
    int length = GetClassNameA(hwnd, name, sizeof name);
    // Length 0 means failure; name is then not read.
    if (length > 0 && std::strcmp(name, search->className) == 0) {
        search->found = hwnd;
        // FALSE ends the enumeration, so the first match is kept.
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND FindThreadWindow(const char* className) {
    if (!className) {
        return nullptr;
    }
    Search search{className, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), MatchClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
