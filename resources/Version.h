// The plug-in's version and names, written once: the code and the resource
// script's version record both read them. Plain #defines, so that the
// resource compiler reads this file too.
#ifndef MVL_VERSION_H
#define MVL_VERSION_H

#define MVL_VERSION_MAJOR 1
#define MVL_VERSION_MINOR 9
// The version as people read it: the major number, a point and the minor
// number in two digits.
#define MVL_VERSION_TEXT "1.09"

#define MVL_PRODUCT_NAME "Morvel List"
#define MVL_FILE_DESCRIPTION MVL_PRODUCT_NAME " album plug-in"

#ifndef RC_INVOKED
constexpr int kVersionMajor = MVL_VERSION_MAJOR;
constexpr int kVersionMinor = MVL_VERSION_MINOR;
// The number the plug-in answers the version query with.
constexpr int kPluginVersion = kVersionMajor * 256 + kVersionMinor;

namespace version_detail {
constexpr bool TextMatchesNumbers(const char* text) {
    return text[0] - '0' == kVersionMajor && text[1] == '.' &&
           (text[2] - '0') * 10 + (text[3] - '0') == kVersionMinor && text[4] == '\0';
}
} // namespace version_detail
static_assert(version_detail::TextMatchesNumbers(MVL_VERSION_TEXT),
              "the version text must read as the version numbers");
#endif

#endif
