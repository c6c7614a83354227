// The plug-in following a real album archive in the host: the message
// interface, PlayTrack's commands in each play state, repeat and shuffle at
// the end of a track on the host's clock, the picture export, the window
// that shows itself while an album is loaded, and host paths that are no album.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>

#include "PluginInHost.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string TextAt(LRESULT address) {
    return address ? std::string(reinterpret_cast<const char*>(address)) : "(null)";
}

} // namespace

class AlbumTest : public PluginInHost {
protected:
    void StartWith(const std::vector<std::string>& playlist, const std::string& ini = "") {
        standin::HostOptions options;
        options.playlist = playlist;
        Start(options, ini);
        Tick();
    }
};

TEST_F(AlbumTest, WithoutAnAlbumTheInterfaceAnswersEmpty) {
    StartWith({WriteFile("plain.mp3", MpegAudio({}, 16000))});
    EXPECT_EQ(Code(0), 265);
    EXPECT_EQ(Code(1), 0);
    const char name[] = "01 track.mp3";
    EXPECT_EQ(Code(2, reinterpret_cast<WPARAM>(name)), -1);
    EXPECT_EQ(Code(3), 0);
    EXPECT_EQ(Code(4), 0);
    EXPECT_EQ(TextAt(Code(6)), "");
    EXPECT_EQ(Code(7), 0);
    EXPECT_EQ(Code(8, 3), 0);
    EXPECT_EQ(TextAt(Code(11)), "(none)");
    size_t from = host().Log().size();
    for (int code = 12; code <= 16; ++code) {
        EXPECT_EQ(Code(code), 0);
    }
    EXPECT_TRUE(TraceFrom(from).empty());
}

TEST_F(AlbumTest, OtherPluginsReadTheAlbumThroughTheInterface) {
    const Bytes picture = ToBytes("not really a JPEG");
    ZipWriter zip;
    MpegSpec format;
    format.samplingIndex = 1; // 48000 Hz
    zip.Add("cover.jpg", picture)
        .Add("01 first.mp3", MpegAudio(format, 10000 * 16))
        .Add("CD\\02 second.mp3", MpegAudio(format, 20000 * 16));
    const Bytes archive = zip.Build();
    StartWith({WriteFile("album.zip", archive)});

    EXPECT_EQ(Code(1), 1);
    EXPECT_EQ(Code(7), 2);
    const char capitals[] = "COVER.JPG";
    ASSERT_EQ(Code(2, reinterpret_cast<WPARAM>(capitals)), 0);
    // Offset and size let the caller read the member straight from the file.
    const LRESULT offset = Code(3, 0);
    const LRESULT size = Code(4, 0);
    EXPECT_EQ(offset, static_cast<LRESULT>(zip.DataOffset(0)));
    ASSERT_EQ(size, static_cast<LRESULT>(picture.size()));
    EXPECT_TRUE(std::equal(picture.begin(), picture.end(), archive.begin() + offset));
    EXPECT_EQ(Code(3, static_cast<WPARAM>(-1)), offset); // negative: the first entry
    EXPECT_EQ(Code(4, 3), 0);

    EXPECT_EQ(TextAt(Code(6, 1)), "CD\\02 second.mp3");
    EXPECT_EQ(TextAt(Code(6, 2)), "");
    EXPECT_EQ(Code(8, 0), 0);
    EXPECT_EQ(Code(8, 1), 10000);
    EXPECT_EQ(Code(8, 2), 30000);
    EXPECT_EQ(Code(8, 9), 30000);
    EXPECT_EQ(Code(9, 1), 48000);
    EXPECT_EQ(Code(10, 1), 128);
    EXPECT_EQ(Code(9, 2), 0);
    EXPECT_EQ(Code(5), 0);
    EXPECT_EQ(TextAt(Code(11)), "01 first.mp3");
    EXPECT_EQ(SendMessageA(PluginWindow(), WM_USER, 0, 17), 0);
    EXPECT_EQ(SendMessageA(PluginWindow(), WM_USER, 0, -1), 0);

    // A negative argument selects the first entry or track, one at or past
    // the end none; code 8 counts the time before the track instead.
    struct ArgumentCase {
        int code;
        int argument;
        LRESULT answer;
    } arguments[] = {
        {3, -7, offset}, {4, -1, size}, {4, 3, 0},     {8, -1, 0}, {8, 2, 30000},
        {9, -1, 48000},  {9, 2, 0},     {10, -1, 128}, {10, 2, 0}, {10, 0, 128},
    };
    for (const ArgumentCase& a : arguments) {
        EXPECT_EQ(Code(a.code, static_cast<WPARAM>(a.argument)), a.answer)
            << "code " << a.code << ", argument " << a.argument;
    }
    EXPECT_EQ(TextAt(Code(6, static_cast<WPARAM>(-1))), "01 first.mp3");
}

struct PlayStateCase {
    const char* what;
    standin::PlayState state;
    Trace expected;
};

TEST_F(AlbumTest, PlayTrackReachesTheTrackFromEveryPlayState) {
    const PlayStateCase cases[] = {
        {"stopped",
         standin::PlayState::Stopped,
         {"cmd 40045", "cmd 40046", "msg 106 30200", "cmd 40046"}},
        {"playing", standin::PlayState::Playing, {"cmd 40046", "msg 106 30200", "cmd 40046"}},
        {"paused", standin::PlayState::Paused, {"msg 106 30200", "cmd 40046"}},
    };
    for (const PlayStateCase& c : cases) {
        SCOPED_TRACE(c.what);
        NewHost();
        StartWith({WriteAlbum("album.zip", {10000, 20000, 30000})});
        if (c.state != standin::PlayState::Stopped) {
            host().Play();
        }
        if (c.state == standin::PlayState::Paused) {
            host().TogglePause();
        }
        size_t from = host().Log().size();
        EXPECT_EQ(Code(16), 0); // last track
        EXPECT_EQ(TraceFrom(from), c.expected);
        EXPECT_EQ(host().State(), standin::PlayState::Playing);
        EXPECT_EQ(host().OutputTime(), 30200);
    }
}

struct TrackEndCase {
    const char* what;
    const char* ini;
    int earliest; // host time from which on a tick acts
    int latest;   // host time by which one has
    Trace expected;
};

// A 240 s track at 44100 Hz ends at host time 238,875 on the host's clock,
// which counts 26 ms a frame; with the correction on, repeat and shuffle act
// in its last real second, 995 host ms. Without it the plug-in takes the
// host's clock for real time and acts at host time 239,000 or later. The
// window stays hidden ("Open" 0), so that the thousand ticks paint nothing.
TEST_F(AlbumTest, RepeatAndShuffleActAtTheEndOfALongTrackOnTheHostsClock) {
    const TrackEndCase cases[] = {
        {"repeat, corrected",
         "Repeat=1\nWinampButtonHook=0\nOpen=0\n",
         237880,
         237880 + 400,
         {"cmd 40046", "msg 106 200", "cmd 40046"}},
        {"repeat, uncorrected",
         "Repeat=1\nWinampTime=0\nWinampButtonHook=0\nOpen=0\n",
         239000,
         239000 + 400,
         {"cmd 40046", "msg 106 200", "cmd 40046"}},
        {"shuffle, corrected",
         "Shuffle=1\nWinampButtonHook=0\nOpen=0\n",
         237880,
         237880 + 400,
         {"cmd 40046", "msg 106 240200", "cmd 40046"}},
    };
    for (const TrackEndCase& c : cases) {
        SCOPED_TRACE(c.what);
        NewHost();
        StartWith({WriteAlbum("album.zip", {240000, 60000}, 0)}, c.ini);
        host().Play();
        Tick();
        size_t from = host().Log().size();
        int actedAt = -1;
        while (actedAt < 0 && host().OutputTime() < c.latest) {
            host().AdvanceClock(200);
            const int t = host().OutputTime();
            Tick();
            actedAt = host().FindMessage(106, from) ? t : -1;
        }
        EXPECT_EQ(TraceFrom(from), c.expected);
        EXPECT_GE(actedAt, c.earliest) << "acted too early";
        EXPECT_LT(actedAt, c.latest);
    }
}

TEST_F(AlbumTest, WithShuffleOnANewAlbumStartsAtARandomTrackWhileTheHostPlays) {
    const std::string plain = WriteFile("plain.mp3", MpegAudio({}, 16000));
    StartWith({plain, WriteAlbum("album.zip", {10000, 20000, 30000})},
              "Shuffle=1\nWinampButtonHook=0\n");
    host().Play();
    Tick();
    size_t from = host().Log().size();
    host().SetCurrentIndex(1); // the host moves on to the album
    Tick();
    Trace trace = TraceFrom(from);
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_TRUE(trace[1] == "msg 106 200" || trace[1] == "msg 106 10200" ||
                trace[1] == "msg 106 30200")
        << trace[1];

    // Stopped, a new album waits for play.
    host().Stop();
    host().SetPlaylist({plain, WriteAlbum("other.zip", {10000})});
    Tick();
    host().SetCurrentIndex(1);
    from = host().Log().size();
    Tick();
    EXPECT_EQ(Code(1), 1);
    EXPECT_TRUE(TraceFrom(from).empty());
}

TEST_F(AlbumTest, ThePictureIsCopiedBesideTheLibraryAndShownInTheBrowser) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> members;
        const char* exported; // null: no export
    } cases[] = {
        {"first of two", {{"a.JPG", "first"}, {"b.jpg", "second"}, {"1.mp3", "x"}}, "first"},
        {"bitmap", {{"1.mp3", "x"}, {"cover.bmp", "BMbits"}}, "BMbits"},
        {"other types", {{"a.jpeg", "j"}, {"b.png", "p"}, {"1.mp3", "x"}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewHost();
        const std::string picturePath = dir_ + "gen_MvlList.jpg";
        WriteFile("gen_MvlList.jpg", ToBytes("earlier"));
        ZipWriter zip;
        for (const auto& member : c.members) {
            zip.Add(member.first, ToBytes(member.second));
        }
        zip.Add("deflated.jpg", ToBytes("compressed"), 8);
        size_t from = 0;
        standin::HostOptions options;
        options.playlist = {WriteFile("album.zip", zip.Build())};
        Start(options, "ShowPicture=1\n");
        from = host().Log().size();
        Tick();
        Tick(); // once per album
        if (c.exported) {
            EXPECT_EQ(ReadAll(picturePath), c.exported);
            EXPECT_EQ(TraceFrom(from), (Trace{"msg 241 0", "msg 241 " + picturePath}));
            EXPECT_EQ(host().BrowserFile(), picturePath);
        } else {
            EXPECT_EQ(ReadAll(picturePath), "earlier");
            EXPECT_TRUE(TraceFrom(from).empty());
        }
    }
}

// The picture file is held open without sharing elsewhere: it cannot be
// created anew, so nothing is written and the browser is not asked.
TEST_F(AlbumTest, APictureFileHeldOpenElsewhereIsLeftAloneAndNotShown) {
    const std::string picturePath = dir_ + "gen_MvlList.jpg";
    WriteFile("gen_MvlList.jpg", ToBytes("earlier"));
    HANDLE held = CreateFileA(picturePath.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ZipWriter zip;
    zip.Add("1.mp3", ToBytes("x")).Add("a.jpg", ToBytes("picture"));
    standin::HostOptions options;
    options.playlist = {WriteFile("album.zip", zip.Build())};
    Start(options, "ShowPicture=1\n");
    size_t from = host().Log().size();
    Tick();
    CloseHandle(held);
    EXPECT_EQ(Code(1), 1);
    EXPECT_TRUE(TraceFrom(from).empty());
    EXPECT_EQ(ReadAll(picturePath), "earlier");
}

TEST_F(AlbumTest, WithShowPictureOffNothingIsExported) {
    ZipWriter zip;
    zip.Add("1.mp3", ToBytes("x")).Add("a.jpg", ToBytes("picture"));
    StartWith({WriteFile("album.zip", zip.Build())});
    EXPECT_EQ(Code(1), 1);
    EXPECT_EQ(host().BrowserOpenCount(), 0);
    EXPECT_EQ(GetFileAttributesA((dir_ + "gen_MvlList.jpg").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(AlbumTest, AutoShowWindowShowsTheWindowExactlyWhileAnAlbumIsLoaded) {
    const std::string plain = WriteFile("plain.mp3", MpegAudio({}, 16000));
    const std::string album = WriteAlbum("album.zip", {10000});
    StartWith({plain}, "AutoShowWindow=1\n");
    EXPECT_FALSE(IsWindowVisible(PluginWindow()));
    host().SetPlaylist({album});
    Tick();
    EXPECT_TRUE(IsWindowVisible(PluginWindow()));
    host().SetPlaylist({});
    Tick();
    EXPECT_FALSE(IsWindowVisible(PluginWindow()));
    host().SetPlaylist({album});
    Tick();
    host().Shutdown(standin::ShutdownOrder::QuitThenDestroy);
    EXPECT_EQ(IniValue("Open"), "1");
    EXPECT_EQ(IniValue("AutoShowWindow"), "1");
}

// A host path of 260 bytes or more cannot be held; cut short it would name
// another file, here an album.
TEST_F(AlbumTest, AHostPathTooLongToHoldIsNoAlbum) {
    std::string name(259 - dir_.size() - 4, 'p');
    const std::string longest = WriteAlbum(name + ".zip", {10000});
    ASSERT_EQ(longest.size(), 259u);
    StartWith({longest + "\\more.zip"});
    EXPECT_EQ(Code(1), 0);
    host().SetPlaylist({longest});
    Tick();
    EXPECT_EQ(Code(1), 1);
    host().SetPlaylist({longest + "x"});
    Tick();
    EXPECT_EQ(Code(1), 0);
}

TEST_F(AlbumTest, LeavingTheAlbumGivesTheHostItsButtonsBack) {
    const std::string album = WriteAlbum("album.zip", {10000, 10000});
    StartWith({album, "http://example.invalid/stream"});
    EXPECT_EQ(Code(1), 1);
    host().SetCurrentIndex(1);
    Tick();
    EXPECT_EQ(Code(1), 0);
    size_t from = host().Log().size();
    host().SendCommand(40048);
    EXPECT_EQ(TraceFrom(from), (Trace{"cmd 40048"}));
}
