// The plug-in's clock in the stand-in host, whose decoder plays the album's
// real MPEG frames and whose clock counts whole milliseconds per frame: after
// "last track", after a jump to a track, after the host's own seek and from
// the start, repeat restarts the track in its last real second (never
// earlier), the elapsed read-out starts at 0 and codes 5 and 11 name the
// member being decoded. A scripted hour of playing gives the figures.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "PluginInHost.h"
#include "tests/standin/MpegStreams.h"

namespace {

constexpr int kTickMs = 200;
constexpr double kBoundaryMs = 300; // a tick this close to a member's edge is not judged
constexpr double kLastSecondMs = 1000;
// The host's repeat and shuffle buttons, which the button hook follows.
constexpr WPARAM kToggleRepeat = 40022;
constexpr WPARAM kToggleShuffle = 40023;

struct Track {
    int sampleRate; // 44100 or 48000
    int ms;         // length at 128 kbit/s
};

std::vector<Track> TenTracks() {
    return std::vector<Track>(10, Track{44100, 240000});
}

std::vector<Track> MixedTracks() {
    return {{48000, 240000}, {44100, 240000}, {48000, 240000},
            {44100, 240000}, {44100, 240000}, {48000, 240000}};
}

int Differing(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
    int n = a.size() == b.size() ? 0 : 1000000;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        n += a[i] != b[i] ? 1 : 0;
    }
    return n;
}

std::string TextAt(LRESULT address) {
    return address ? std::string(reinterpret_cast<const char*>(address)) : "(null)";
}

// What the plug-in did on the ticks it was watched.
struct Watch {
    int ticks = 0;
    int judged = 0;      // ticks away from every member edge
    int mismatches = 0;  // of those, code 5 or 11 not naming the member decoded
    int jumps = 0;       // repeat or shuffle acting on a tick
    double mostLeft = 0; // the most real time left of a track a jump cut off
    double leastLeft = 1e9;
    std::vector<std::string> notes; // the first mismatches
};

} // namespace

class ClockInHostTest : public PluginInHost {
protected:
    void StartAlbum(const std::vector<Track>& tracks, const std::string& ini) {
        ZipWriter zip;
        int n = 0;
        for (const Track& track : tracks) {
            standin_test::FrameFormat format;
            format.samplingIndex = track.sampleRate == 48000 ? 1 : 0;
            char name[32];
            std::snprintf(name, sizeof name, "%02d track.mp3", ++n);
            zip.Add(name, standin_test::MpegFramesFilling(format, int64_t{track.ms} * 16));
        }
        standin::HostOptions options;
        options.playlist = {WriteFile("album.zip", zip.Build())};
        Start(options, ini);
        window_ = PluginWindow();
        Tick();
        // Hidden, the many ticks paint nothing; Readout shows it for a moment.
        ShowWindow(window_, SW_HIDE);
    }

    // As PluginInHost's, without looking the window up each time.
    void Tick() { SendMessageA(window_, WM_TIMER, 100, 0); }
    LRESULT Code(int code, WPARAM argument = 0) {
        return SendMessageA(window_, WM_USER, argument, code);
    }

    // A poll period (or ms) of playing and the tick after it. Codes 5 and 11
    // are compared with the member the decoder is in at the tick's host
    // time. True when the tick jumped (repeat or shuffle acted).
    bool Step(int ms = kTickMs) {
        host().AdvanceClock(ms);
        const standin::DecodePosition at = host().Decoding();
        const bool playing = host().State() != standin::PlayState::Stopped;
        const size_t from = host().Log().size();
        Tick();
        ++watch.ticks;
        const bool jumped = host().FindMessage(106, from) != nullptr;
        if (!playing || at.member < 0) {
            return jumped;
        }
        const double real = standin::UnitsToMs(at.realUnits);
        const double start = standin::UnitsToMs(at.memberStartUnits);
        const double end = standin::UnitsToMs(at.memberEndUnits);
        if (jumped) {
            ++watch.jumps;
            watch.mostLeft = std::max(watch.mostLeft, end - real);
            watch.leastLeft = std::min(watch.leastLeft, end - real);
        }
        if (real - start < kBoundaryMs || end - real < kBoundaryMs) {
            return jumped;
        }
        ++watch.judged;
        const LRESULT shown = Code(5);
        const std::string title = TextAt(Code(11));
        if (shown != at.member || title != at.memberName) {
            ++watch.mismatches;
            if (watch.notes.size() < 5) {
                char note[160];
                std::snprintf(note, sizeof note, "at %.0f ms of %s: code 5 %ld, code 11 %s", real,
                              at.memberName.c_str(), static_cast<long>(shown), title.c_str());
                watch.notes.push_back(note);
            }
        }
        return jumped;
    }

    // Plays until a tick jumps, at most for ms; true when one did. The first
    // 20 s and the last 20 s of the member tick every 200 ms; in between the
    // ticks come every 800 ms (still no seek to the follower), to save time.
    bool PlayUntilAJump(int ms) {
        for (int played = 0; played < ms;) {
            const standin::DecodePosition at = host().Decoding();
            const bool middle = played > 20000 && at.memberEndUnits - at.realUnits >
                                                      int64_t{20000} * standin::kUnitsPerMs;
            const int step = middle ? 4 * kTickMs : kTickMs;
            played += step;
            if (Step(step)) {
                return true;
            }
        }
        return false;
    }

    void PlayFor(int ms) {
        for (int played = 0; played < ms; played += kTickMs) {
            Step();
        }
    }

    // The elapsed-time read-out (minutes, colon, seconds) as painted at a
    // tick, pixel by pixel.
    std::vector<COLORREF> Readout() {
        HWND window = window_;
        ShowWindow(window, SW_SHOWNOACTIVATE);
        Tick();
        RECT rc = {};
        GetClientRect(window, &rc);
        std::vector<COLORREF> pixels;
        HDC dc = GetDC(window);
        for (int y = rc.bottom - 24; y < rc.bottom - 6; ++y) {
            for (int x = rc.right - 90; x < rc.right - 50; ++x) {
                pixels.push_back(GetPixel(dc, x, y));
            }
        }
        ReleaseDC(window, dc);
        ShowWindow(window, SW_HIDE);
        return pixels;
    }

    // Code 15, then code 14 (next) until track k plays.
    void JumpToTrack(int k) {
        Code(15);
        Tick();
        for (int i = 0; i < k; ++i) {
            Code(14);
            Tick();
        }
    }

    Watch watch;
    HWND window_ = nullptr;
};

enum class Start { FromTheStart, LastTrack, JumpToTrack, HostSeek };

struct ClockCase {
    const char* what;
    std::vector<Track> (*tracks)();
    Start start;
    int track;           // the track played (JumpToTrack, HostSeek)
    bool shaded = false; // the one-line bar, which has no elapsed read-out
};

TEST_F(ClockInHostTest, RepeatRestartsInTheLastRealSecondAndTheCodesNameTheMemberDecoded) {
    const ClockCase cases[] = {
        {"ten tracks, from the start", TenTracks, Start::FromTheStart, 0},
        {"ten tracks, last track", TenTracks, Start::LastTrack, 9},
        {"ten tracks, jump to 4", TenTracks, Start::JumpToTrack, 3},
        {"ten tracks, jump to 9", TenTracks, Start::JumpToTrack, 8},
        {"ten tracks, host seek into 8", TenTracks, Start::HostSeek, 7},
        {"mixed, from the start", MixedTracks, Start::FromTheStart, 0},
        {"mixed, last track", MixedTracks, Start::LastTrack, 5},
        {"mixed, jump to 3", MixedTracks, Start::JumpToTrack, 2},
        {"mixed, jump to 5", MixedTracks, Start::JumpToTrack, 4},
        {"mixed, host seek into 4", MixedTracks, Start::HostSeek, 3},
        {"ten tracks, jump to 9, shaded", TenTracks, Start::JumpToTrack, 8, true},
        {"mixed, host seek into 3, shaded", MixedTracks, Start::HostSeek, 2, true},
    };
    std::vector<COLORREF> zero; // the read-out at the start of the first track
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.what);
        NewHost();
        watch = Watch();
        StartAlbum(c.tracks(), c.shaded ? "Repeat=1\nWinampButtonHook=0\nWindowShade=1\n"
                                        : "Repeat=1\nWinampButtonHook=0\n");
        host().Play();
        Step();
        if (zero.empty()) {
            zero = Readout(); // 0.2 s into the album: "00:00" in any follower
        }
        switch (c.start) {
            case Start::FromTheStart:
                break;
            case Start::LastTrack:
                Code(16);
                break;
            case Start::JumpToTrack:
                JumpToTrack(c.track);
                break;
            case Start::HostSeek:
                host().SetOutputTime(static_cast<int>(Code(8, c.track)) + 120000);
                break;
        }
        Step();
        EXPECT_EQ(Code(5), c.track);
        if (c.start != Start::HostSeek && !c.shaded) {
            EXPECT_EQ(Differing(Readout(), zero), 0) << "the elapsed read-out starts at 00:00";
        }
        ASSERT_TRUE(PlayUntilAJump(250000));
        EXPECT_EQ(host().Decoding().member, c.track) << "the same track again";
        EXPECT_GT(watch.leastLeft, 0.0) << "restarted after the track had ended";
        EXPECT_LE(watch.mostLeft, kLastSecondMs + kTickMs) << "restarted too early";
        EXPECT_EQ(watch.mismatches, 0) << (watch.notes.empty() ? "" : watch.notes[0]);
        EXPECT_GT(watch.judged, 100);
    }
}

// An hour of use on a fifteen-track album at 44.1 and 48 kHz: playing
// through, jumps to every track, the host's own seeks, a pause, repeat and
// shuffle.
// On every tick away from a member's edge codes 5 and 11 name the member
// being decoded, and repeat and shuffle cut no track short by more than a
// tick beyond its last second.
TEST_F(ClockInHostTest, AScriptedHourFollowsTheMemberDecodedOnEveryTick) {
    std::vector<Track> tracks;
    for (int i = 0; i < 15; ++i) {
        tracks.push_back({i % 3 == 1 ? 48000 : 44100, 240000});
    }
    StartAlbum(tracks, "");
    host().Play();
    Code(15);

    PlayFor(3 * 240000); // through three tracks
    Code(15);
    for (int k = 0; k < 15; ++k) { // every track, 20 s each
        PlayFor(20000);
        Code(14);
    }
    for (int i = 0; i < 10; ++i) { // the host's own seek bar
        host().SetOutputTime(static_cast<int>((i * 7 + 3) % 15 * 240000 + (i * 37000) % 200000));
        PlayFor(60000);
    }
    host().TogglePause(); // paused for a while: the clock stands, the wall time runs
    PlayFor(10000);
    host().TogglePause();
    host().SendCommand(kToggleRepeat); // repeat, through the hooked host button
    Code(16);
    PlayFor(2 * 240000);
    Code(13);
    PlayFor(240000);
    host().SendCommand(kToggleRepeat);
    host().Stop();
    host().SendCommand(kToggleShuffle); // picks at once
    Code(12);                           // play from the stopped state: a new shuffle cycle
    PlayFor(5 * 240000 + 52000);

    const int minutes = watch.ticks * kTickMs / 60000;
    std::printf("scripted hour: %d min, %d ticks, %d judged, %d with code 5/11 not the member "
                "decoded; %d repeat/shuffle jumps, cut off %.0f to %.0f ms before the real end\n",
                minutes, watch.ticks, watch.judged, watch.mismatches, watch.jumps, watch.leastLeft,
                watch.mostLeft);
    RecordProperty("mismatches", watch.mismatches);
    RecordProperty("mostLeftMs", static_cast<int>(watch.mostLeft));
    EXPECT_GE(minutes, 59);
    EXPECT_EQ(watch.mismatches, 0) << (watch.notes.empty() ? "" : watch.notes[0]);
    EXPECT_GE(watch.jumps, 6);
    EXPECT_GT(watch.leastLeft, 0.0);
    EXPECT_LE(watch.mostLeft, kLastSecondMs + kTickMs);
}
