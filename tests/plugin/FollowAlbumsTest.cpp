// The plug-in following albums made by real encoders, played straight
// through in the stand-in host: on every tick the track the plug-in shows
// as playing (code 5, its member name by code 6, UTF-8 names in the ANSI
// code page) is the member the host is decoding, except within 300 ms of a boundary between
// members. The albums are made before the test by follow/make_albums.py.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "PluginInHost.h"

namespace {

std::string MaterialFolder() {
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, n);
    return folder.substr(0, folder.find_last_of('\\') + 1) + "follow-albums\\";
}

std::string TextAt(LRESULT address) {
    return address ? std::string(reinterpret_cast<const char*>(address)) : "(null)";
}

// The plug-in ticks every 200 ms; ticking every 20 ms of playing shows how
// close to a boundary its view changes (25 ms where jumps are the point).
constexpr int kFineTickMs = 20;
constexpr int kTickMs = 25;

// A member name as the plug-in holds it: a UTF-8 name in the ANSI code page.
std::string AnsiName(const std::string& raw) {
    if (std::all_of(raw.begin(), raw.end(), [](char c) { return (c & 0x80) == 0; }))
        return raw;
    wchar_t wide[512];
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, raw.data(),
                                      static_cast<int>(raw.size()), wide, 512);
    if (n <= 0)
        return raw;
    char ansi[1024];
    const int m = WideCharToMultiByte(CP_ACP, 0, wide, n, ansi, sizeof ansi, nullptr, nullptr);
    return m > 0 ? std::string(ansi, m) : raw;
}
constexpr double kBoundaryMs = 300;

} // namespace

class FollowAlbumsTest : public PluginInHost, public ::testing::WithParamInterface<const char*> {
protected:
    struct Result {
        int ticks = 0;
        int mismatched = 0;
        double worstMs = 0; // farthest from a boundary that a tick named another track
        std::string worstCase;
        std::set<std::string> followed; // members the plug-in named while they played
        int members = 0;                // members that were decoded
    };

    // Something done at a moment of playing: a plug-in code (its
    // navigation) or a seek by the host's own seek bar.
    struct Action {
        int atMs; // playing time since the start
        int code; // 13 previous, 14 next, 15 first, 16 last; 0: host seek
        int seekMs;
    };

    Result PlayThrough(const std::string& path, int tickMs,
                       const std::vector<Action>& actions = {}) {
        Result result;
        size_t nextAction = 0;
        int playedMs = 0;
        standin::HostOptions options;
        options.playlist = {path};
        Start(options);
        Tick();
        EXPECT_EQ(Code(1), 1) << "no album: " << path;
        host().Play();
        Tick();
        while (host().State() == standin::PlayState::Playing) {
            host().AdvanceClock(tickMs);
            playedMs += tickMs;
            for (; nextAction < actions.size() && actions[nextAction].atMs <= playedMs;
                 ++nextAction) {
                const Action& action = actions[nextAction];
                if (action.code)
                    Code(action.code);
                else
                    host().SetOutputTime(action.seekMs);
            }
            Tick();
            const standin::DecodePosition decoding = host().Decoding();
            if (host().State() != standin::PlayState::Playing || decoding.member < 0)
                continue;
            ++result.ticks;
            const std::string shown = TextAt(Code(6, static_cast<WPARAM>(Code(5))));
            const double real = standin::UnitsToMs(decoding.realUnits);
            const double sinceStart = real - standin::UnitsToMs(decoding.memberStartUnits);
            const double toEnd = standin::UnitsToMs(decoding.memberEndUnits) - real;
            if (shown == AnsiName(decoding.memberName)) {
                result.followed.insert(shown);
                continue;
            }
            ++result.mismatched;
            const double distance = std::min(sinceStart, toEnd);
            if (distance > result.worstMs) {
                result.worstMs = distance;
                result.worstCase = "at " + std::to_string(real) + " ms the host decodes " +
                                   decoding.memberName + ", the plug-in shows " + shown;
            }
        }
        std::set<int> decoded;
        for (const standin::DecodeEvent& e : host().DecodeLog())
            if (e.member >= 0)
                decoded.insert(e.member);
        result.members = static_cast<int>(decoded.size());
        return result;
    }
};

TEST_P(FollowAlbumsTest, TheShownTrackIsTheMemberBeingDecoded) {
    const std::string path = MaterialFolder() + GetParam();
    ASSERT_NE(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES) << path;
    const Result result = PlayThrough(path, kFineTickMs);
    std::printf("[ figure   ] %s: %d ticks, %d on another track, the farthest %.1f ms from a "
                "boundary\n",
                GetParam(), result.ticks, result.mismatched, result.worstMs);
    RecordProperty("worst_mismatch_ms", static_cast<int>(result.worstMs));
    EXPECT_LT(result.worstMs, kBoundaryMs) << result.worstCase;
    EXPECT_EQ(result.members, 5);
    EXPECT_EQ(static_cast<int>(result.followed.size()), result.members);
    EXPECT_GE(result.ticks, 950); // about 20 s of album
}

// Each track starts (code 8, uncorrected) where the host's decoder reached
// the member's first frame, to within 1 ms for every track before it (each
// duration is truncated to whole milliseconds).
TEST_P(FollowAlbumsTest, TrackStartsAreWhereTheHostDecodesTheMembersFirstFrame) {
    const std::string path = MaterialFolder() + GetParam();
    ASSERT_NE(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES) << path;
    standin::HostOptions options;
    options.playlist = {path};
    Start(options);
    Tick();
    host().Play();
    while (host().State() == standin::PlayState::Playing)
        host().AdvanceClock(1000);
    double worst = 0;
    int starts = 0;
    for (const standin::DecodeEvent& e : host().DecodeLog()) {
        for (int k = 0; e.member >= 0 && k < Code(7); ++k) {
            if (TextAt(Code(6, static_cast<WPARAM>(k))) != AnsiName(e.memberName))
                continue;
            const double difference =
                std::abs(static_cast<double>(Code(8, static_cast<WPARAM>(k))) -
                         standin::UnitsToMs(e.realUnits));
            EXPECT_LE(difference, k + 1.0) << e.memberName;
            worst = std::max(worst, difference);
            ++starts;
        }
    }
    std::printf("[ figure   ] %s: track starts within %.2f ms of the host's\n", GetParam(), worst);
    EXPECT_EQ(starts, 5);
}

// Jumps the plug-in makes (next, last, previous, first) and seeks it did
// not make (the host's seek bar, backwards and forwards), then playing on
// to the end.
TEST_P(FollowAlbumsTest, AfterJumpsAndHostSeeksTheShownTrackIsStillTheMemberDecoded) {
    const std::string path = MaterialFolder() + GetParam();
    ASSERT_NE(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES) << path;
    const Result result = PlayThrough(path, kTickMs,
                                      {{1000, 14, 0},
                                       {2500, 14, 0},
                                       {3500, 0, 1500},
                                       {4500, 16, 0},
                                       {5500, 0, 9000},
                                       {6500, 13, 0},
                                       {7500, 15, 0},
                                       {8500, 0, 12000}});
    std::printf("[ figure   ] %s with jumps and seeks: %d ticks, %d on another track, the "
                "farthest %.1f ms from a boundary\n",
                GetParam(), result.ticks, result.mismatched, result.worstMs);
    EXPECT_LT(result.worstMs, kBoundaryMs) << result.worstCase;
    EXPECT_EQ(result.members, 5);
    EXPECT_EQ(static_cast<int>(result.followed.size()), result.members);
}

INSTANTIATE_TEST_SUITE_P(Encoders, FollowAlbumsTest,
                         ::testing::Values("lame_cbr128.zip", "lame_cbr320_48k.zip",
                                           "mixed_48k_44k.zip", "mpeg2_22k.zip", "lame_v2.zip",
                                           "lame_v0_48k.zip", "lame_abr160.zip",
                                           "ffmpeg_default.zip", "utf8_infozip.zip", "utf8_7z.zip",
                                           "utf8_python.zip"),
                         [](const ::testing::TestParamInfo<const char*>& album) {
                             std::string name = album.param;
                             name = name.substr(0, name.find('.'));
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });
