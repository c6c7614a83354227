/*
 * Splits backslash-separated paths by searching backwards for the separator and the dot.
 */
#include "album/PathParts.h"

std::string FileNamePart(const std::string& path, const CodePage& cp) {
    const char* slash = FindLastChar(path.c_str(), '\\', cp);
    return slash ? std::string(slash + 1) : std::string();
}

std::string ReplaceExtension(const std::string& path, const char* extension, const CodePage& cp) {
    const char* text = path.c_str();
    const char* slash = FindLastChar(text, '\\', cp);
    const char* name = slash ? slash + 1 : text;
    // Searching only the file name keeps a folder's dot out of it: "a.b\song" with ".ini" becomes
    // "a.b\song.ini".
    const char* dot = FindLastChar(name, '.', cp);
    size_t keep = dot ? static_cast<size_t>(dot - text) : path.size();
    return path.substr(0, keep) + extension;
}
