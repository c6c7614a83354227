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

// The host's clock realMs of playing after it was set to `from`: whole frames
// of 1152 samples, each counting its whole milliseconds (26 at 44100 Hz).
int HostClock(int from, double realMs, int sampleRate) {
    const double frameMs = 1152000.0 / sampleRate;
    return from + static_cast<int>(realMs / frameMs) * static_cast<int>(frameMs);
}

int JumpCount(const Log& log) {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [](const std::string& entry) {
        return entry.compare(0, 8, "msg 106 ") == 0;
    }));
}

namespace {

// The follower's wall clock in these tests: it moves only when a test says.
DWORD g_wallMs = 0;
DWORD WINAPI TestWall() {
    return g_wallMs;
}

} // namespace

class FollowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_PluginHeader.hwndParent = host.Window();
        g_bShuffle = 0;
        g_bRepeat = 0;
        NewWindow();
    }
    void TearDown() override { g_PluginHeader.hwndParent = nullptr; }

    void NewWindow() {
        wnd = std::make_unique<CMainWnd>();
        wnd->m_pfnTickClock = TestWall;
        g_wallMs = 0;
    }

    // One tick, wallMs (a poll period) after the last.
    void Tick(int hostTime, int wallMs = kPollPeriodMs) {
        g_wallMs += static_cast<DWORD>(wallMs);
        host.time = hostTime;
        wnd->OnTimer();
    }
    // The first tick of a file played from its start up to hostTime: as much
    // wall time has passed as the host's clock shows.
    void TickPlayedFromTheStart(int hostTime) {
        g_wallMs = static_cast<DWORD>(hostTime);
        Tick(hostTime);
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
    // Three tracks of 60,000 ms, played from the start. At 44100 Hz the
    // host's clock counts 26 ms for each frame of 26.122 ms when the
    // correction is on, so track 2 starts at host time 59,718.75 and track 3
    // at 119,437.5; the position inside a track is in real milliseconds. At
    // 48000 Hz the factor is 1.
    const TimeMapCase cases[] = {
        {48000, 1, 0, 0, 1, 0},           {48000, 1, 59998, 0, 59999, 0},
        {48000, 1, 59999, 1, 0, 60000},   {48000, 1, 179998, 2, 59999, 120000},
        {48000, 1, 180000, 3, 1, 180000}, {44100, 0, 59999, 1, 0, 60000},
        {44100, 1, 59716, 0, 59998, 0},   {44100, 1, 59717, 0, 59999, 0},
        {44100, 1, 59718, 1, 0, 60000},   {44100, 1, 119436, 1, 59999, 60000},
        {44100, 1, 119437, 2, 0, 120000},
    };
    for (const TimeMapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sampleRate << " Hz, corrected " << c.corrected
                                        << ", host time " << c.hostTime);
        NewWindow();
        FillAlbum(*wnd, {{"1.mp3", 60000, c.sampleRate},
                         {"2.mp3", 60000, c.sampleRate},
                         {"3.mp3", 60000, c.sampleRate}});
        wnd->m_bWinampTime = c.corrected;
        host.state = 1;
        TickPlayedFromTheStart(c.hostTime);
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
    int hostTime; // played from the start of the album
    int repeat;
    int shuffle;
    Log expected;
};

TEST_F(FollowerTest, RepeatAndShuffleActAtTheEndOfEveryTrack) {
    // 240,000 ms at 44100 Hz end at host time 238,875 on the corrected clock;
    // host time 237,880 is real time 239,000.3, less than a second before the
    // end, and 237,879 is 238,999.3. So repeat and shuffle act in the last
    // real second, also with the default correction on and also for tracks
    // longer than 213 s.
    const Log replayFirst = {"cmd 40046", "msg 106 200", "cmd 40046"};
    const Log playSecond = {"cmd 40046", "msg 106 240200", "cmd 40046"};
    const TrackEndCase cases[] = {
        {44100, 1, 237880, 1, 0, replayFirst}, {44100, 1, 237879, 1, 0, {}},
        {44100, 1, 237373, 1, 0, {}},          {44100, 0, 239499, 1, 0, replayFirst},
        {44100, 0, 238999, 1, 0, {}},          {44100, 1, 237880, 0, 1, playSecond},
        {48000, 1, 239499, 1, 1, replayFirst}, {44100, 1, 238374, 0, 0, {}},
    };
    for (const TrackEndCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.sampleRate << " Hz, corrected " << c.corrected << ", host time "
                     << c.hostTime << ", repeat " << c.repeat << ", shuffle " << c.shuffle);
        NewWindow();
        FillAlbum(*wnd, {{"1.mp3", 240000, c.sampleRate}, {"2.mp3", 180000, c.sampleRate}});
        wnd->m_bWinampTime = c.corrected;
        g_bRepeat = c.repeat;
        g_bShuffle = c.shuffle;
        host.state = 1;
        host.log.clear();
        TickPlayedFromTheStart(c.hostTime);
        EXPECT_EQ(host.log, c.expected);
    }
}

struct JumpAndRepeatCase {
    const char* what;
    std::vector<int> rates; // one track of 240,000 ms per rate
    int track;
};

// After PlayTrack the host's clock reads the jump's target and counts on from
// there; the follower counts from the same point. Repeat then restarts the
// track in its last real second, never earlier, and the elapsed time starts
// at 0. (Mapped from the start of the album with corrected durations, the
// position ran ahead by 0.47 % of everything before the target: 10 s on the
// tenth track.)
TEST_F(FollowerTest, AfterAJumpRepeatActsInTheLastRealSecondOfTheTrack) {
    const std::vector<int> ten(10, 44100);
    const std::vector<int> mixed = {48000, 44100, 48000, 44100, 44100, 48000};
    const JumpAndRepeatCase cases[] = {
        {"first of ten", ten, 0},          {"fourth of ten", ten, 3},
        {"last of ten", ten, 9},           {"48 kHz after 44.1", mixed, 2},
        {"44.1 kHz after both", mixed, 4}, {"last, mixed", mixed, 5},
    };
    for (const JumpAndRepeatCase& c : cases) {
        SCOPED_TRACE(c.what);
        NewWindow();
        const std::vector<std::string> names = {"0.mp3", "1.mp3", "2.mp3", "3.mp3", "4.mp3",
                                                "5.mp3", "6.mp3", "7.mp3", "8.mp3", "9.mp3"};
        for (size_t i = 0; i < c.rates.size(); ++i) {
            FillAlbum(*wnd, {{names[i].c_str(), 240000, c.rates[i]}});
        }
        g_bRepeat = 1;
        host.state = 1;
        ASSERT_EQ(wnd->PlayTrack(c.track), 1);
        const int target = host.time;
        const int start = c.track * 240000;
        ASSERT_EQ(target, start + 200);
        const int rate = c.rates[static_cast<size_t>(c.track)];

        bool acted = false;
        for (int played = kPollPeriodMs; played < 240000 && !acted; played += kPollPeriodMs) {
            host.log.clear();
            Tick(HostClock(target, played, rate));
            ASSERT_EQ(wnd->m_TrackList.curIndex, c.track) << played << " ms after the jump";
            if (played == kPollPeriodMs) {
                EXPECT_EQ(wnd->m_TrackList.curPos / 1000, 0) << "the elapsed time starts at 0";
            }
            if (!host.log.empty()) {
                acted = true;
                const int left = start + 240000 - (target + played);
                EXPECT_GT(left, 0);
                EXPECT_LE(left, 1200) << "restarted too early";
                EXPECT_EQ(host.log,
                          (Log{"cmd 40046", "msg 106 " + std::to_string(target), "cmd 40046"}));
            }
        }
        EXPECT_TRUE(acted);
    }
}

// The host's own seek bar, a restart, another plug-in: the host's clock reads
// the seek's target, seen as time going backwards or moving further than the
// wall time since the last tick allows (plus a second).
TEST_F(FollowerTest, ASeekMadeElsewhereReanchorsTheFollower) {
    for (int i = 0; i < 10; ++i) {
        FillAlbum(*wnd, {{"t.mp3", 240000, 44100}});
    }
    host.state = 1;
    ASSERT_EQ(wnd->PlayTrack(7), 1);
    Tick(HostClock(host.time, 5000, 44100), 5000);
    EXPECT_EQ(wnd->m_TrackList.curIndex, 7);

    Tick(1000000); // back to real time 1,000,000: track 4 at 40 s
    EXPECT_EQ(wnd->m_TrackList.curIndex, 4);
    EXPECT_EQ(wnd->m_TrackList.curPos, 40001);
    Tick(HostClock(1000000, 100000, 44100), 100000);
    EXPECT_NEAR(wnd->m_TrackList.curPos, 140001, 30);

    // Paused for a minute: the clock stands, nothing is re-anchored.
    const int paused = host.time;
    Tick(paused, 60000);
    Tick(paused, 200);
    EXPECT_NEAR(wnd->m_TrackList.curPos, 140001, 30);

    // Forward by more than the wall time allows: a seek to real time 2,000,000.
    Tick(2000000, 200);
    EXPECT_EQ(wnd->m_TrackList.curIndex, 8);
    EXPECT_EQ(wnd->m_TrackList.curPos, 80001);
    // Forward within what the wall time allows: playing on, 34 frames of
    // 26 host ms, 884 host ms for 888.2 real ms.
    Tick(HostClock(2000000, 900, 44100), 1000);
    EXPECT_EQ(wnd->m_TrackList.curPos, 80001 + 888);
}

TEST_F(FollowerTest, StopAndAnotherFileStartTheClockFromZero) {
    for (int i = 0; i < 4; ++i) {
        FillAlbum(*wnd, {{"t.mp3", 240000, 44100}});
    }
    host.state = 1;
    ASSERT_EQ(wnd->PlayTrack(3), 1);
    Tick(HostClock(host.time, 1000, 44100), 1000);
    EXPECT_EQ(wnd->m_TrackList.curIndex, 3);

    // Stopped, then played from the start for 480.4 s of real time, the
    // host counting 26 ms a frame: index 2, 0.4 s in (the anchor of the jump
    // would still have put it at index 1).
    host.state = 0;
    Tick(0);
    EXPECT_EQ(wnd->m_TrackList.curIndex, -1);
    host.state = 1;
    for (int played = 0; played <= 480400; played += kPollPeriodMs) {
        Tick(HostClock(0, played, 44100));
    }
    EXPECT_EQ(wnd->m_TrackList.curIndex, 2);
    EXPECT_NEAR(wnd->m_TrackList.curPos, 401, 30);

    // Another file: its clock starts from 0 too.
    ASSERT_EQ(wnd->PlayTrack(3), 1);
    wnd->ForgetAlbum();
    FillAlbum(*wnd, {{"a.mp3", 240000, 44100}, {"b.mp3", 240000, 44100}});
    Tick(HostClock(0, 240500, 44100), 240500);
    EXPECT_EQ(wnd->m_TrackList.curIndex, 1);
    EXPECT_NEAR(wnd->m_TrackList.curPos, 501, 30);
}

// With one 600,000 ms track and one 3,000 ms track at 44100 Hz, the last
// track lay past the end of the corrected map and never repeated.
TEST_F(FollowerTest, TheLastTrackRepeatsAfterALongFirstTrack) {
    FillAlbum(*wnd, {{"long.mp3", 600000, 44100}, {"short.mp3", 3000, 44100}});
    g_bRepeat = 1;
    host.state = 1;
    wnd->OnLast();
    const int target = host.time;
    ASSERT_EQ(target, 600200);
    int jumps = 0;
    for (int played = kPollPeriodMs; played <= 2800 && jumps == 0; played += kPollPeriodMs) {
        host.log.clear();
        Tick(HostClock(target, played, 44100));
        EXPECT_EQ(wnd->m_TrackList.curIndex, 1);
        jumps = JumpCount(host.log);
        if (jumps) {
            EXPECT_GE(played, 1800);
            EXPECT_EQ(host.log[1], "msg 106 600200");
        }
    }
    EXPECT_EQ(jumps, 1);
}

struct ShortTrackCase {
    const char* what;
    int repeat;
    int shuffle;
    int jumpsPlayedInto; // in ten ticks, having played into the short track
    int jumpsJumpedTo;   // in ten ticks, having jumped to it
    int lastTrack;       // where the ticks end
};

// A 1 s track is in its last second already at +200 ms. Acting there at
// every tick restarted it forever (repeat) or skipped it at once (shuffle);
// acting once per arrival and not again while in the last second let repeat
// play on into the next track. Its end narrows to what follows +200 ms: repeat
// plays it through again and again, shuffle plays it through once.
TEST_F(FollowerTest, AShortTrackPlaysThroughBeforeRepeatOrShuffleActs) {
    const ShortTrackCase cases[] = {{"repeat", 1, 0, 4, 5, 1}, {"shuffle", 0, 1, 1, 1, -1}};
    for (const ShortTrackCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool jumpedTo : {false, true}) {
            SCOPED_TRACE(jumpedTo ? "jumped to" : "played into");
            NewWindow();
            FillAlbum(*wnd, {{"1.mp3", 60000, 48000},
                             {"short.mp3", 1000, 48000},
                             {"3.mp3", 60000, 48000},
                             {"4.mp3", 60000, 48000}});
            g_bRepeat = c.repeat;
            g_bShuffle = c.shuffle;
            host.state = 1;
            int time = 60000;
            if (jumpedTo) {
                ASSERT_EQ(wnd->PlayTrack(1), 1);
                time = host.time + kPollPeriodMs;
            } else {
                TickPlayedFromTheStart(59000);
                Tick(59800);
            }
            host.log.clear();
            int previousJumps = 0;
            for (int i = 0; i < 10; ++i) {
                Tick(time);
                const int jumps = JumpCount(host.log);
                if (jumps > previousJumps && c.repeat) {
                    EXPECT_EQ(host.time, 60200) << "restarted";
                    EXPECT_GE(time, 60600) << "only at its end";
                }
                previousJumps = jumps;
                time = host.time + kPollPeriodMs; // a jump set the clock
            }
            EXPECT_EQ(previousJumps, jumpedTo ? c.jumpsJumpedTo : c.jumpsPlayedInto);
            if (c.lastTrack >= 0) {
                EXPECT_EQ(wnd->m_TrackList.curIndex, c.lastTrack);
            } else {
                EXPECT_NE(wnd->m_TrackList.curIndex, 1) << "shuffle picked another track";
            }
        }
    }
}

// The end of a track is its last second, narrowed only where a track
// restarted at +200 ms would be at its end at once.
TEST(TrackEndWindow, NarrowsOnlyForTracksTooShortForTheLastSecond) {
    const struct {
        int64_t lengthMs;
        int windowMs;
    } cases[] = {{240000, 1000}, {1500, 1000}, {1499, 999}, {1200, 700}, {1000, 500},
                 {800, 300},     {500, 300},   {0, 300},    {-5, 300},   {INT64_MAX, 1000}};
    for (const auto& c : cases) {
        EXPECT_EQ(TrackEndWindowMs(c.lengthMs), c.windowMs) << c.lengthMs;
    }
}

// An output time of INT_MAX wrapped in t + 1 and mapped to track 0; times
// near INT_MIN ran the end test into an overflow.
TEST_F(FollowerTest, TimesAtTheEndsOfTheRangeMakeNoJump) {
    const int times[] = {INT_MAX, INT_MAX - 1, INT_MIN, INT_MIN + 1, -2};
    for (int corrected : {0, 1}) {
        for (int t : times) {
            SCOPED_TRACE(testing::Message() << "host time " << t << ", corrected " << corrected);
            NewWindow();
            FillAlbum(*wnd, {{"1.mp3", 60000, 44100}, {"2.mp3", 60000, 44100}});
            wnd->m_bWinampTime = corrected;
            g_bRepeat = 1;
            g_bShuffle = 1;
            host.state = 1;
            host.log.clear();
            for (int i = 0; i < 3; ++i) {
                Tick(t);
            }
            EXPECT_TRUE(host.log.empty());
            EXPECT_EQ(wnd->m_TrackList.curIndex, t < 0 ? -1 : 2);
            // No time is no playing row either: code 5 keeps its value.
            EXPECT_EQ(wnd->m_ListPanel.m_nShownPlaying, t < 0 ? 0 : 2);
        }
    }
}

// Only the list panel's paint followed playback, and a shaded window paints
// the shade panel: codes 5 and 11 stood still.
TEST_F(FollowerTest, CodesFiveAndElevenFollowPlaybackWhileShaded) {
    FillAlbum(*wnd, {{"1.mp3", 60000, 48000}, {"2.mp3", 60000, 48000}, {"3.mp3", 60000, 48000}});
    wnd->m_bWindowShade = 1;
    wnd->m_pActivePanel = &wnd->m_ShadePanel;
    auto code = [&](int number) {
        bool handled = false;
        return wnd->OnUserMessage(0, number, &handled);
    };
    host.state = 1;
    TickPlayedFromTheStart(130000);
    EXPECT_EQ(code(5), 2);
    EXPECT_STREQ(reinterpret_cast<const char*>(code(11)), "3.mp3");
    Tick(61000); // a seek back
    EXPECT_EQ(code(5), 1);
    // Stopped: the last value stays.
    host.state = 0;
    Tick(0);
    EXPECT_EQ(code(5), 1);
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
        NewWindow();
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
        NewWindow();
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
        NewWindow();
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

// A host with UTF-16 paths: its path is taken in both forms, one too long is
// no album, and a host that stops answering them gives its ANSI path again.
TEST_F(FollowerTest, WidePathsFromTheHostAreTakenInBothForms) {
    const std::wstring longest = L"C:\\" + std::wstring(251, L'a') + L"\u00E9.zip"; // 259
    host.playlist = {"C:\\ansi.zip"};
    host.state = 1;

    host.widePlaylist = {L"C:\\" + std::wstring(300, L'a') + L".zip"};
    Tick(0);
    EXPECT_EQ(host.queries[211], 0) << "the ANSI path is not asked for";
    EXPECT_EQ(wnd->m_bAlbumLoaded, 0);
    EXPECT_STREQ(wnd->m_wszFileName, L"");
    EXPECT_STREQ(wnd->m_szFileName, "");

    host.widePlaylist = {longest};
    Tick(0);
    EXPECT_EQ(std::wstring(wnd->m_wszFileName), longest);
    // é is not in code page 932: the ANSI form holds "?" in its place.
    EXPECT_EQ(std::string(wnd->m_szFileName), "C:\\" + std::string(251, 'a') + "?.zip");
    EXPECT_EQ(host.queries[211], 0);

    host.widePlaylist.clear();
    Tick(0);
    EXPECT_GT(host.queries[211], 0);
    EXPECT_STREQ(wnd->m_wszFileName, L"");
    EXPECT_STREQ(wnd->m_szFileName, "C:\\ansi.zip");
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
