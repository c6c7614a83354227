// The library path helpers: the file name part, the files beside the library
// and the description the host lists the plug-in under.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "album/CodePage.h"
#include "album/PathParts.h"
#include "host/PluginDescription.h"

namespace {

// "表" in code page 932 is 95 5C: its second byte is the backslash code.
const std::string kHyo = "\x95\x5c";

} // namespace

// A name starts after the last backslash that is a character of its own. In the second path the
// last 5C byte is the trail byte of the character before ".dll", so a plain byte search from the
// end would return ".dll" instead of the whole name. A path without any backslash gives an empty
// name, not the path itself.
TEST(ModulePathTest, FileNamePartNeverSplitsADoubleByteCharacter) {
    const CodePage& cp = CodePage932();
    struct Case {
        std::string path;
        std::string name;
    } cases[] = {
        {"C:\\Winamp\\Plugins\\gen_MvlList.dll", "gen_MvlList.dll"},
        {"C:\\" + kHyo + "\\gen_" + kHyo + ".dll", "gen_" + kHyo + ".dll"},
        {"gen_MvlList.dll", ""},
        {"C:\\Plugins\\", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNamePart(c.path, cp), c.name) << c.path;
    }
}

// A dot counts only behind the last real separator. "D:\\a.b\\gen" has its one dot in the folder
// name, so ".ini" is appended, while "gen.x.dll" loses just its last extension.
TEST(ModulePathTest, ReplaceExtensionWorksOnTheFileNameOnly) {
    const CodePage& cp = CodePage932();
    struct Case {
        std::string path;
        const char* extension;
        std::string expected;
    } cases[] = {
        {"D:\\Player\\Plugins\\gen_MvlList.dll", ".ini", "D:\\Player\\Plugins\\gen_MvlList.ini"},
        {"D:\\Player\\Plugins\\gen_MvlList.dll", ".jpg", "D:\\Player\\Plugins\\gen_MvlList.jpg"},
        {"D:\\a.b\\gen.x.dll", ".ini", "D:\\a.b\\gen.x.ini"},
        {"D:\\a.b\\gen", ".ini", "D:\\a.b\\gen.ini"},
        {"D:\\" + kHyo + ".dll", ".ini", "D:\\" + kHyo + ".ini"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplaceExtension(c.path, c.extension, cp), c.expected) << c.path;
    }
}

TEST(ModulePathTest, DescriptionCarriesTheFileNameAndFitsItsBuffer) {
    const CodePage& cp = CodePage932();
    char out[256];
    // "MORVEL LIST [" + "]" + terminator leave 241 bytes for the name.
    const std::string fits(241, 'n');
    // Cutting happens between characters: 240 bytes plus a two-byte character would need 242, so
    // the character goes as a whole, while 239 plus 2 is exactly 241 and only ".dll" is lost. The
    // closing bracket stays in each case.
    struct Case {
        const char* what;
        std::string name;
        std::string expected;
    } cases[] = {
        {"plain", "gen_MvlList.dll", "MORVEL LIST [gen_MvlList.dll]"},
        {"empty", "", "MORVEL LIST []"},
        {"exactly fits", fits, "MORVEL LIST [" + fits + "]"},
        {"one byte too long", fits + "x", "MORVEL LIST [" + fits + "]"},
        {"double-byte character across the limit", std::string(240, 'n') + kHyo + ".dll",
         "MORVEL LIST [" + std::string(240, 'n') + "]"},
        {"double-byte character ending at the limit", std::string(239, 'n') + kHyo + ".dll",
         "MORVEL LIST [" + std::string(239, 'n') + kHyo + "]"},
        {"far too long", std::string(1000, 'z'), "MORVEL LIST [" + std::string(241, 'z') + "]"},
    };
    for (const Case& c : cases) {
        // The filler is not zero, so a missing terminator cannot be hidden by a zero byte that was
        // already in the buffer.
        std::memset(out, 0x7f, sizeof out);
        FormatDescription(c.name, out, sizeof out, cp);
        EXPECT_EQ(std::string(out), c.expected) << c.what;
        EXPECT_LT(std::strlen(out), sizeof out) << c.what;
    }
}
