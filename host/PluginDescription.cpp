/*
 * Measures how many whole characters of the name fit between the fixed parts, then copies prefix,
 * name and suffix in turn. A buffer of 1 to 14 bytes gets an empty string, and size 0 is left
 * untouched.
 */
#include "host/PluginDescription.h"

#include <cstring>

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
    const char* name = fileName.c_str();
    size_t take = 0;
    while (name[take]) {
        size_t step =
            (cp.isLeadByte(static_cast<unsigned char>(name[take])) && name[take + 1]) ? 2 : 1;
        if (take + step > room) {
            break;
        }
        take += step;
    }
    std::memcpy(out, kPrefix, sizeof kPrefix - 1);
    std::memcpy(out + sizeof kPrefix - 1, name, take);
    // sizeof kSuffix counts the terminator, so this copy also ends the string.
    std::memcpy(out + sizeof kPrefix - 1 + take, kSuffix, sizeof kSuffix);
}
