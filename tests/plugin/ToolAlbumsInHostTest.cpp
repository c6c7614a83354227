// Albums made and mended by mvl-album (tests/album/e2e/tool_albums.py) in
// the stand-in host: the plug-in lists every track, in order, under the
// member names the tool stored, and shows each title as it plays.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "PluginInHost.h"

namespace {

std::string FromHex(const std::string& hex) {
    std::string out;
    // Two digits make one byte, so "955C" becomes 95 5C. A single digit left at the end is
    // ignored, and text that is not hexadecimal makes std::stoi throw.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return out;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    // Empty text gives no parts and a separator at the end adds none, but an empty part in the
    // middle is kept: "a,,b" gives three.
    while (std::getline(in, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

struct ToolAlbum {
    std::string path;
    std::vector<std::string> members; // code page 932 bytes
    std::vector<std::string> titles;
};

std::vector<ToolAlbum> ReadList(const char* file) {
    std::vector<ToolAlbum> albums;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields = Split(line, '\t');
        // A blank line or one with another number of fields is passed over without a message; the
        // test's minimum count catches a list that yields too few albums.
        if (fields.size() != 3) {
            continue;
        }
        ToolAlbum album{fields[0], {}, {}};
        for (const std::string& h : Split(fields[1], ',')) {
            album.members.push_back(FromHex(h));
        }
        for (const std::string& h : Split(fields[2], ',')) {
            album.titles.push_back(FromHex(h));
        }
        albums.push_back(album);
    }
    return albums;
}

std::string TextAt(LRESULT address) {
    // The plug-in runs in the test's own process, so the returned address can be read directly.
    // The text is copied at once, and a null address becomes a visible mismatch.
    return address ? std::string(reinterpret_cast<const char*>(address)) : "(null)";
}

} // namespace

class ToolAlbumsInHost : public PluginInHost {};

TEST_F(ToolAlbumsInHost, EveryTrackInOrderWithItsTitle) {
    const char* list = std::getenv("MVL_TOOL_ALBUMS");
    ASSERT_NE(list, nullptr) << "MVL_TOOL_ALBUMS names the list tool_albums.py wrote";
    std::vector<ToolAlbum> albums = ReadList(list);
    // An unreadable list gives no albums, and the loop below would then pass without checking
    // anything.
    ASSERT_GE(albums.size(), 6u) << list;
    for (const ToolAlbum& album : albums) {
        SCOPED_TRACE(album.path);
        // Each album gets a fresh host, so no state of the previous one can satisfy these checks.
        NewHost();
        standin::HostOptions options;
        options.playlist = {album.path};
        Start(options);
        Tick();
        ASSERT_EQ(Code(1), 1) << "not loaded as an album";
        // The count is asserted first, so the track indexes below, which start at 0, stay within
        // the album.
        ASSERT_EQ(Code(7), static_cast<LRESULT>(album.members.size()));
        for (size_t i = 0; i < album.members.size(); ++i) {
            EXPECT_EQ(TextAt(Code(6, i)), album.members[i]) << "track " << i;
        }
        // Each title as its track plays, stepping with "next track".
        host().Play();
        Tick();
        for (size_t i = 0; i < album.titles.size(); ++i) {
            EXPECT_EQ(TextAt(Code(11)), album.titles[i]) << "track " << i;
            Code(14);
            host().AdvanceClock(200);
            // The tick lets the plug-in poll the host after the step, before the next round reads
            // the title.
            Tick();
        }
    }
}
