/*
 * Reads the library's path, cuts it apart by code page and wraps a file name in fixed text.
 * ModulePath needs the instance in g_PluginHeader set first, as a null one names the process's
 * executable. The other functions work on their arguments alone.
 */
#include "host/ModulePath.h"

#include <windows.h>

#include <cstring>

#include "host/PluginHeader.h"

std::string ModulePath() {
    char path[MAX_PATH + 1];
    DWORD length = GetModuleFileNameA(g_PluginHeader.hDllInstance, path, sizeof path);
    if (length == 0 || length >= MAX_PATH) {
        return std::string();
    }
    return std::string(path, length);
}

std::string FileNamePart(const std::string& path, const CodePage& cp) {
    const char* slash = FindLastChar(path.c_str(), '\\', cp);
    return slash ? std::string(slash + 1) : std::string();
}

std::string ReplaceExtension(const std::string& path, const char* extension, const CodePage& cp) {
    const char* text = path.c_str();
    const char* slash = FindLastChar(text, '\\', cp);
    const char* name = slash ? slash + 1 : text;
    // Searching only the name ignores dots in folders: C:\a.b\gen becomes C:\a.b\gen.ini.
    const char* dot = FindLastChar(name, '.', cp);
    size_t keep = dot ? static_cast<size_t>(dot - text) : path.size();
    return path.substr(0, keep) + extension;
}

void FormatDescription(const std::string& fileName, char* out, size_t size, const CodePage& cp) {
    static const char kPrefix[] = "MORVEL LIST [";
    static const char kSuffix[] = "]";
    const size_t fixed = sizeof kPrefix - 1 + sizeof kSuffix - 1;
    if (size <= fixed) {
        if (size) {
            out[0] = '\0';
        }
        return;
    }
    // Take whole characters of the name while they fit.
    const size_t room = size - 1 - fixed;
    // With size 20 and 14 fixed bytes, room is 5: three two-byte characters are cut to two.
    const char* name = fileName.c_str();
    size_t take = 0;
    while (name[take]) {
        // A lead byte just before the terminator counts as one, so the scan cannot step past the
        // end.
        size_t step =
            (cp.isLeadByte(static_cast<unsigned char>(name[take])) && name[take + 1]) ? 2 : 1;
        if (take + step > room) {
            break;
        }
        take += step;
    }
    std::memcpy(out, kPrefix, sizeof kPrefix - 1);
    std::memcpy(out + sizeof kPrefix - 1, name, take);
    std::memcpy(out + sizeof kPrefix - 1 + take, kSuffix, sizeof kSuffix);
}
