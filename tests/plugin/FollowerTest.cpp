// The playback follower and the navigation, driven against a fake host main
// window: the time map at track boundaries, repeat and shuffle at a track's
// end, the command sequences of PlayTrack, shuffle picks, seeking, the
// navigation codes and the tracking of the host's current entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "AlbumInMemory.h"
#include "FakeHost.h"
#include "host/PluginHeader.h"
#include "mainwnd/MainWnd.h"

using Log = std::vector<std::string>;

class FollowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_PluginHeader.hwndParent = host.Window();
        g_bShuffle = 0;
        g_bRepeat = 0;
        wnd = std::make_unique<CMainWnd>();
    }
    void TearDown() override { g_PluginHeader.hwndParent = nullptr; }

    void Tick(int hostTime) {
        host.time = hostTime;
        wnd->OnTimer();
    }

    FakeHost host;
    std::unique_ptr<CMainWnd> wnd;
};

struct TimeMapCase {
    int sampleRate;
    int corrected;
    int hostTime;
    int curIndex;
    int curPos;
    int curStart;
};

TEST_F(FollowerTest, MapsTheHostTimeOntoTracksAtTheirBoundaries) {
    // Three tracks of 60,000 ms. At 44100 Hz each one lasts 59,718 ms on the
    // host's clock when the correction is on; at 48000 Hz the factor is 1.
    const TimeMapCase cases[] = {
        {48000, 1, 0, 0, 1, 0},           {48000, 1, 59998, 0, 59999, 0},
        {48000, 1, 59999, 1, 0, 60000},   {48000, 1, 179998, 2, 59999, 120000},
        {48000, 1, 180000, 3, 1, 180000}, {44100, 0, 59999, 1, 0, 60000},
        {44100, 1, 59716, 0, 59717, 0},   {44100, 1, 59717, 1, 0, 60000},
        {44100, 1, 119435, 2, 0, 120000},
    };
    for (const TimeMapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sampleRate << " Hz, corrected " << c.corrected
                                        << ", host time " << c.hostTime);
        wnd = std::make_unique<CMainWnd>();
        FillAlbum(*wnd, {{"1.mp3", 60000, c.sampleRate},
                         {"2.mp3", 60000, c.sampleRate},
                         {"3.mp3", 60000, c.sampleRate}});
        wnd->m_bWinampTime = c.corrected;
        host.state = 1;
        Tick(c.hostTime);
        EXPECT_EQ(wnd->m_TrackList.outputTime, c.hostTime);
        EXPECT_EQ(wnd->m_TrackList.curIndex, c.curIndex);
        EXPECT_EQ(wnd->m_TrackList.curPos, c.curPos);
        EXPECT_EQ(wnd->m_TrackList.curStart, c.curStart);
        TrackEntry* current = wnd->m_TrackList.GetAt(c.curIndex);
        if (c.curIndex < 3) {
            EXPECT_EQ(current->played, 1);
        }
    }
}

TEST_F(FollowerTest, NoTrackIsCurrentWhileTheHostPlaysNothingOrNoAlbumIsLoaded) {
    FillAlbum(*wnd, {{"1.mp3", 60000, 48000}});
    host.state = 0; // answers -1
    Tick(5000);
    EXPECT_EQ(wnd->m_TrackList.outputTime, -1);
    EXPECT_EQ(wnd->m_TrackList.curIndex, -1);
    EXPECT_EQ(wnd->m_TrackList.GetAt(0)->played, 0);

    wnd->m_bAlbumLoaded = 0;
    host.state = 1;
    Tick(5000);
    EXPECT_EQ(wnd->m_TrackList.curIndex, -1);
    EXPECT_EQ(wnd->m_TrackList.GetAt(0)->played, 0);
}

struct TrackEndCase {
    int sampleRate;
    int corrected;
    int leftOnHostClock; // ms before the track's end as the host counts it
    int repeat;
    int shuffle;
    Log expected;
};

TEST_F(FollowerTest, RepeatAndShuffleActAtTheEndOfEveryTrack) {
    // 240,000 ms at 44100 Hz is 238,874 ms on the corrected clock: the end is
    // measured on that clock, so repeat and shuffle act also with the default
    // correction on, and also for tracks longer than 213 s.
    const Log replayFirst = {"cmd 40046", "msg 106 200", "cmd 40046"};
    const Log playSecond = {"cmd 40046", "msg 106 240200", "cmd 40046"};
    const TrackEndCase cases[] = {
        {44100, 1, 500, 1, 0, replayFirst}, {44100, 1, 1500, 1, 0, {}},
        {44100, 0, 500, 1, 0, replayFirst}, {44100, 1, 999, 0, 1, playSecond},
        {48000, 1, 500, 1, 1, replayFirst}, {44100, 1, 500, 0, 0, {}},
    };
    for (const TrackEndCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sampleRate << " Hz, corrected " << c.corrected << ", "
                                        << c.leftOnHostClock << " ms left, repeat " << c.repeat
                                        << ", shuffle " << c.shuffle);
        wnd = std::make_unique<CMainWnd>();
        FillAlbum(*wnd, {{"1.mp3", 240000, c.sampleRate}, {"2.mp3", 180000, c.sampleRate}});
        wnd->m_bWinampTime = c.corrected;
        g_bRepeat = c.repeat;
        g_bShuffle = c.shuffle;
        host.state = 1;
        host.log.clear();
        int length = wnd->m_TrackList.GetDuration(0, c.corrected);
        Tick(length - c.leftOnHostClock - 1); // curPos is the host time + 1
        EXPECT_EQ(host.log, c.expected);
    }
}

struct PlayTrackCase {
    int state;
    Log expected;
};

TEST_F(FollowerTest, PlayTrackPausesJumpsAndResumesInEveryPlayState) {
    const PlayTrackCase cases[] = {
        {0, {"cmd 40045", "cmd 40046", "msg 106 60200", "cmd 40046"}},
        {1, {"cmd 40046", "msg 106 60200", "cmd 40046"}},
        {3, {"msg 106 60200", "cmd 40046"}},
    };
    for (const PlayTrackCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "play state " << c.state);
        wnd = std::make_unique<CMainWnd>();
        FillAlbum(*wnd, {{"1.mp3", 60000, 44100}, {"2.mp3", 60000, 44100}});
        wnd->m_TrackList.GetAt(0)->played = 1;
        host.state = c.state;
        host.log.clear();
        host.watch = &wnd->m_bWinampButtonHook;
        host.watched.clear();

        EXPECT_EQ(wnd->PlayTrack(1), 1);
        EXPECT_EQ(host.log, c.expected);
        EXPECT_EQ(host.state, 1);
        EXPECT_EQ(host.time, 60200);
        // The hook is off while the commands pass the host window, then back.
        EXPECT_EQ(host.watched, std::vector<int>(host.watched.size(), 0));
        EXPECT_EQ(wnd->m_bWinampButtonHook, 1);
        // Starting from the stopped state begins a new shuffle cycle.
        EXPECT_EQ(wnd->m_TrackList.GetAt(0)->played, c.state == 0 ? 0 : 1);
    }
    host.watch = nullptr;
}

TEST_F(FollowerTest, PlayTrackOutsideTheAlbumDoesNothing) {
    FillAlbum(*wnd, {{"1.mp3", 60000, 44100}, {"2.mp3", 60000, 44100}});
    host.state = 1;
    for (int index : {-1, 2, 100}) {
        EXPECT_EQ(wnd->PlayTrack(index), 0) << index;
    }
    EXPECT_TRUE(host.log.empty());
}

TEST_F(FollowerTest, ShufflePicksOnlyUnplayedTracksAndStopsWhenAllArePlayed) {
    FillAlbum(*wnd, {{"1.mp3", 1000, 48000}, {"2.mp3", 2000, 48000}, {"3.mp3", 4000, 48000}});
    host.state = 1;
    wnd->m_TrackList.GetAt(0)->played = 1;
    wnd->m_TrackList.GetAt(2)->played = 1;
    EXPECT_EQ(wnd->ShufflePick(), 1);
    EXPECT_EQ(host.log, (Log{"cmd 40046", "msg 106 1200", "cmd 40046"}));

    wnd->m_TrackList.GetAt(1)->played = 1;
    host.log.clear();
    EXPECT_EQ(wnd->ShufflePick(), 1);
    EXPECT_EQ(host.log, (Log{"cmd 40047"}));

    wnd->m_bAlbumLoaded = 0;
    host.log.clear();
    EXPECT_EQ(wnd->ShufflePick(), 0);
    EXPECT_TRUE(host.log.empty());
}

TEST_F(FollowerTest, ShuffleReachesEveryUnplayedTrack) {
    FillAlbum(*wnd, {{"1.mp3", 1000, 48000}, {"2.mp3", 2000, 48000}, {"3.mp3", 4000, 48000}});
    host.state = 1;
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 60; ++i) {
        host.log.clear();
        wnd->ShufflePick();
        ASSERT_EQ(host.log.size(), 3u);
        int target = std::stoi(host.log[1].substr(8));
        seen[target == 200 ? 0 : target == 1200 ? 1 : 2]++;
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
}

TEST_F(FollowerTest, SeekToJumpsOnlyWhilePlayingOrPaused) {
    FillAlbum(*wnd, {{"1.mp3", 60000, 44100}});
    host.state = 0;
    EXPECT_EQ(wnd->SeekTo(5000), 0);
    host.state = 1;
    EXPECT_EQ(wnd->SeekTo(-1), 0);
    EXPECT_EQ(wnd->SeekTo(5000), 1);
    host.state = 3;
    EXPECT_EQ(wnd->SeekTo(0), 1);
    EXPECT_EQ(host.log, (Log{"msg 106 5100", "msg 106 100"}));
}

struct JumpCase {
    const char* what;
    int (CMainWnd::*operation)(int);
    int argument;
    const char* jump;
};

// An archive may claim members long enough that a start time saturates at
// INT_MAX: the jump then stops there too instead of wrapping round to a time
// before the album.
TEST_F(FollowerTest, JumpsNearTheEndOfTheTimeRangeSaturate) {
    const JumpCase cases[] = {
        {"the first track", &CMainWnd::PlayTrack, 0, "msg 106 200"},
        {"a track starting 100 ms before the end", &CMainWnd::PlayTrack, 1, "msg 106 2147483647"},
        {"a track starting at the end", &CMainWnd::PlayTrack, 2, "msg 106 2147483647"},
        {"a seek 100 ms before the end", &CMainWnd::SeekTo, INT_MAX - 100, "msg 106 2147483647"},
        {"a seek 101 ms before the end", &CMainWnd::SeekTo, INT_MAX - 101, "msg 106 2147483646"},
        {"a seek to the end", &CMainWnd::SeekTo, INT_MAX, "msg 106 2147483647"},
    };
    FillAlbum(*wnd,
              {{"1.mp3", INT_MAX - 100, 48000}, {"2.mp3", 1000, 48000}, {"3.mp3", 1000, 48000}});
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.what);
        host.state = 1;
        host.log.clear();
        EXPECT_EQ((wnd.get()->*c.operation)(c.argument), 1);
        auto jump = std::find_if(host.log.begin(), host.log.end(), [](const std::string& entry) {
            return entry.compare(0, 8, "msg 106 ") == 0;
        });
        ASSERT_NE(jump, host.log.end());
        EXPECT_EQ(*jump, c.jump);
    }
}

struct NavigationCase {
    const char* what;
    int state;
    int curIndex;
    void (CMainWnd::*operation)();
    Log expected;
};

TEST_F(FollowerTest, NavigationStaysInsideTheAlbum) {
    const Log playFirst = {"cmd 40046", "msg 106 200", "cmd 40046"};
    const Log playSecond = {"cmd 40046", "msg 106 1200", "cmd 40046"};
    const Log playLast = {"cmd 40046", "msg 106 3200", "cmd 40046"};
    const NavigationCase cases[] = {
        {"play while paused", 3, 1, &CMainWnd::OnPlay, {}},
        {"play while stopped",
         0,
         -1,
         &CMainWnd::OnPlay,
         {"cmd 40045", "cmd 40046", "msg 106 200", "cmd 40046"}},
        {"play while playing restarts", 1, 1, &CMainWnd::OnPlay, playFirst},
        {"previous on the first track", 1, 0, &CMainWnd::OnPrevious, {}},
        {"previous with nothing current", 1, -1, &CMainWnd::OnPrevious, {}},
        {"previous", 1, 2, &CMainWnd::OnPrevious, playSecond},
        {"next on the last track", 1, 2, &CMainWnd::OnNext, {}},
        {"next with nothing current", 1, -1, &CMainWnd::OnNext, playFirst},
        {"next", 1, 0, &CMainWnd::OnNext, playSecond},
        {"first", 1, 2, &CMainWnd::OnFirst, playFirst},
        {"last", 1, 0, &CMainWnd::OnLast, playLast},
    };
    for (const NavigationCase& c : cases) {
        SCOPED_TRACE(c.what);
        wnd = std::make_unique<CMainWnd>();
        FillAlbum(*wnd, {{"1.mp3", 1000, 48000}, {"2.mp3", 2000, 48000}, {"3.mp3", 4000, 48000}});
        wnd->m_TrackList.curIndex = c.curIndex;
        host.state = c.state;
        host.log.clear();
        (wnd.get()->*c.operation)();
        EXPECT_EQ(host.log, c.expected);

        // Without an album the same call does nothing.
        wnd->m_bAlbumLoaded = 0;
        host.state = c.state;
        host.log.clear();
        (wnd.get()->*c.operation)();
        EXPECT_TRUE(host.log.empty());
    }
}

TEST_F(FollowerTest, PlayWhileStoppedStartsANewShuffleCycle) {
    FillAlbum(*wnd, {{"1.mp3", 1000, 48000}, {"2.mp3", 2000, 48000}});
    wnd->m_TrackList.GetAt(0)->played = 1;
    wnd->m_TrackList.GetAt(1)->played = 1;
    g_bShuffle = 1;
    host.state = 0;
    wnd->OnPlay();
    // All tracks were played, yet play picks one instead of stopping.
    ASSERT_EQ(host.log.size(), 4u);
    EXPECT_EQ(host.log[0], "cmd 40045");
    EXPECT_EQ(host.state, 1);
}

// The host's current entry names a path of 260 bytes or more, or none at all:
// no album, and the entry is not looked at again at every tick.
TEST_F(FollowerTest, AnUnusableHostPathIsNoAlbumAndIsDealtWithOnce) {
    const std::string overlong = "C:\\" + std::string(300, 'a') + ".zip";
    const std::string longest = "C:\\" + std::string(252, 'a') + ".zip"; // 259 bytes
    struct Case {
        const char* what;
        std::string path;
        bool nullPath;
    } cases[] = {{"overlong", overlong, false},
                 {"exactly 260 bytes", longest + "x", false},
                 {"null", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wnd = std::make_unique<CMainWnd>();
        std::strcpy(wnd->m_szFileName, "C:\\earlier.zip");
        FillAlbum(*wnd, {{"1.mp3", 1000, 48000}});
        host.playlist = {c.path};
        host.nullPath = c.nullPath;
        host.state = 1;
        Tick(0);
        EXPECT_EQ(wnd->m_bAlbumLoaded, 0);
        EXPECT_EQ(wnd->m_TrackList.GetCount(), 0);
        EXPECT_STREQ(wnd->m_szFileName, "");

        // Later ticks leave it alone: a shuffle pick on a change would ask the
        // play state, and no change means no question.
        g_bShuffle = 1;
        int asked = host.queries[104];
        for (int i = 0; i < 5; ++i) {
            Tick(0);
        }
        EXPECT_EQ(host.queries[104], asked);
        g_bShuffle = 0;
    }
    host.nullPath = false;

    // A path of 259 bytes still fits and is taken.
    host.playlist = {longest};
    Tick(0);
    EXPECT_EQ(std::string(wnd->m_szFileName), longest);
}

// The time is mapped onto the tracks as the earlier ticks left them; a change
// of the host's entry is read after that and mapped from the next tick on.
TEST_F(FollowerTest, TheTickMapsTheTimeBeforeItFollowsThePlaylist) {
    std::strcpy(wnd->m_szFileName, "C:\\album.zip");
    FillAlbum(*wnd, {{"1.mp3", 60000, 48000}, {"2.mp3", 60000, 48000}});
    host.playlist = {"C:\\no such folder\\other.zip"};
    host.state = 1;
    g_bRepeat = 1;
    Tick(59500); // 500 ms before the end of the first track: repeat acts
    EXPECT_EQ(host.log, (Log{"cmd 40046", "msg 106 200", "cmd 40046"}));
    EXPECT_STREQ(wnd->m_szFileName, "C:\\no such folder\\other.zip");
    EXPECT_EQ(wnd->m_bAlbumLoaded, 0);
    EXPECT_EQ(wnd->m_TrackList.GetCount(), 0);

    host.log.clear();
    Tick(59500);
    EXPECT_EQ(wnd->m_TrackList.curIndex, -1);
    EXPECT_TRUE(host.log.empty());
}

TEST_F(FollowerTest, AnEmptyPlaylistForgetsTheAlbum) {
    std::strcpy(wnd->m_szFileName, "C:\\album.zip");
    FillAlbum(*wnd, {{"1.mp3", 1000, 48000}});
    host.playlist.clear();
    Tick(0);
    EXPECT_STREQ(wnd->m_szFileName, "");
    EXPECT_EQ(wnd->m_bAlbumLoaded, 0);
    EXPECT_EQ(wnd->m_ArchiveIndex.GetCount(), 0);
}

TEST_F(FollowerTest, AutoShowWindowFollowsTheAlbum) {
    wnd->m_bAutoShowWindow = 1;
    FillAlbum(*wnd, {{"1.mp3", 1000, 48000}});
    wnd->m_bOpen = 0;
    Tick(0);
    EXPECT_EQ(wnd->m_bOpen, 1);
    wnd->m_bAlbumLoaded = 0;
    Tick(0);
    EXPECT_EQ(wnd->m_bOpen, 0);
    wnd->m_bAutoShowWindow = 0;
    wnd->m_bAlbumLoaded = 1;
    Tick(0);
    EXPECT_EQ(wnd->m_bOpen, 0);
}

// This test program carries no resources: no skin, no host bitmap, no host
// cursors. The window still comes about and runs.
TEST_F(FollowerTest, WithoutSkinAndHostResourcesTheWindowStillWorks) {
    g_PluginHeader.hDllInstance = GetModuleHandleA(nullptr);
    ASSERT_EQ(wnd->Create(host.Window()), 1);
    EXPECT_EQ(wnd->m_hSkin, nullptr);
    EXPECT_EQ(wnd->m_hWinampBitmap, nullptr);
    EXPECT_EQ(wnd->m_hCursors[0], nullptr);
    SendMessageA(wnd->m_hWnd, WM_TIMER, 100, 0);
    InvalidateRect(wnd->m_hWnd, nullptr, FALSE);
    UpdateWindow(wnd->m_hWnd);
    EXPECT_EQ(SendMessageA(wnd->m_hWnd, WM_USER, 0, 0), 265);
    wnd->Destroy();
    char ini[MAX_PATH];
    GetModuleFileNameA(nullptr, ini, MAX_PATH);
    std::strcpy(std::strrchr(ini, '.'), ".ini");
    DeleteFileA(ini);
}
