// Albums whose path the ANSI code page cannot hold: the plug-in asks the
// host for the UTF-16 path (message 214) first and opens the archive by it;
// a host without that message answers 0 and the ANSI path of message 211 is
// used. The texts of the message interface stay ANSI.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>

#include "PathText.h"
#include "PluginInHost.h"

namespace {

std::string TextAt(LRESULT address) {
    return address ? std::string(reinterpret_cast<const char*>(address)) : "(null)";
}

// Three tracks titled in UTF-8 and UTF-16 tags: Latin accents, Korean, and
// a mix with Japanese.
Bytes TitledAlbum() {
    const Bytes utf16Korean = {0xFF, 0xFE, 0x5C, 0xD5, 0x6D, 0xAD, 0xB4, 0xC5}; // 한국어
    ZipWriter zip;
    zip.Add("01.mp3",
            Concat({Id3v2Builder().Text("TIT2", 3, ToBytes("Caf\xC3\xA9 No\xC3\xABl")).Build(),
                    MpegAudio({}, 16000)}))
        .Add("02.mp3",
             Concat({Id3v2Builder().Text("TIT2", 1, utf16Korean).Build(), MpegAudio({}, 16000)}))
        .Add("03.mp3",
             Concat({Id3v2Builder()
                         .Text("TIT2", 3, ToBytes("\xE6\x97\xA5\xE6\x9C\xAC \xED\x95\x9C"))
                         .Build(),
                     MpegAudio({}, 16000)})); // 日本 한
    return zip.Build();
}

} // namespace

class UnicodePathTest : public PluginInHost {
protected:
    // Writes bytes to folder\name inside the test's folder, both named in
    // UTF-16; returns the path in UTF-8, the stand-in host's playlist form.
    std::string WriteUnder(const std::wstring& folder, const std::wstring& name,
                           const Bytes& bytes) {
        wchar_t base[MAX_PATH] = L"";
        MultiByteToWideChar(CP_ACP, 0, dir_.c_str(), -1, base, MAX_PATH);
        const std::wstring dir = std::wstring(base) + folder;
        CreateDirectoryW(dir.c_str(), nullptr);
        const std::wstring path = dir + L"\\" + name;
        FILE* out = _wfopen(path.c_str(), L"wb");
        EXPECT_NE(out, nullptr);
        if (out) {
            std::fwrite(bytes.data(), 1, bytes.size(), out);
            std::fclose(out);
        }
        return standin::WideToUtf8(path);
    }

    void StartWith(const std::string& path, bool answerWidePath) {
        standin::HostOptions options;
        options.playlist = {path};
        options.answerWidePath = answerWidePath;
        Start(options);
        Tick();
    }
};

TEST_F(UnicodePathTest, AnAlbumUnderANonAnsiPathIsOpenedThroughTheWidePath) {
    // é and ♪ have no place in code page 932, Korean neither.
    const std::string path =
        WriteUnder(L"Caf\u00E9 \uD55C\uAD6D \u266A", L"\uC568\uBC94.zip", TitledAlbum());
    StartWith(path, true);
    EXPECT_EQ(Code(1), 1);
    EXPECT_EQ(Code(7), 3);
    EXPECT_GE(host().CountMessages(214), 1);
    EXPECT_EQ(host().CountMessages(211), 0) << "the ANSI path is not asked for";
    // The message interface keeps its ANSI texts.
    EXPECT_EQ(TextAt(Code(6, 0)), "01.mp3");
    EXPECT_EQ(TextAt(Code(11)), "Caf? No?l");

    // The same entry on later ticks is not read again; another entry is.
    Tick();
    EXPECT_EQ(Code(1), 1);
    host().SetPlaylist({WriteUnder(L"\uB2E4\uB978", L"x.zip", ToBytes("no album"))});
    Tick();
    EXPECT_EQ(Code(1), 0);
    EXPECT_EQ(host().CountMessages(211), 0);
}

TEST_F(UnicodePathTest, HostsWithoutTheWidePathGiveTheAnsiPath) {
    struct {
        const char* what;
        bool nonAnsiFolder;
        int loaded;
    } const cases[] = {
        // The ANSI path of a folder named outside the code page holds "?"
        // and names no file: that host cannot give the plug-in this album.
        {"a folder the code page cannot name", true, 0},
        {"a plain folder", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewHost();
        const std::string path =
            WriteUnder(c.nonAnsiFolder ? L"\uD55C\uAD6D" : L"plain", L"album.zip", TitledAlbum());
        StartWith(path, false);
        EXPECT_EQ(Code(1), c.loaded);
        EXPECT_GE(host().CountMessages(214), 1) << "the wide path is asked for first";
        EXPECT_GE(host().CountMessages(211), 1) << "then the ANSI path";
    }
}
