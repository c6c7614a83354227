// The plug-in following albums made by real encoders, played straight
// through in the stand-in host: on every tick the track the plug-in shows
// as playing (code 5, its member name by code 6) is the member the host is
// decoding, except within 300 ms of a boundary between members. The albums
// are made before the test by follow/make_albums.py.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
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

// The plug-in ticks every 200 ms; ticking every 10 ms of playing shows how
// close to a boundary its view changes.
constexpr int kTickMs = 10;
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

    Result PlayThrough(const std::string& path) {
        Result result;
        standin::HostOptions options;
        options.playlist = {path};
        Start(options, "Open=1\n");
        Tick();
        EXPECT_EQ(Code(1), 1) << "no album: " << path;
        host().Play();
        Tick();
        while (host().State() == standin::PlayState::Playing) {
            host().AdvanceClock(kTickMs);
            Tick();
            const standin::DecodePosition decoding = host().Decoding();
            if (host().State() != standin::PlayState::Playing || decoding.member < 0)
                continue;
            ++result.ticks;
            const std::string shown = TextAt(Code(6, static_cast<WPARAM>(Code(5))));
            const double real = standin::UnitsToMs(decoding.realUnits);
            const double sinceStart = real - standin::UnitsToMs(decoding.memberStartUnits);
            const double toEnd = standin::UnitsToMs(decoding.memberEndUnits) - real;
            if (shown == decoding.memberName) {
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
    const Result result = PlayThrough(path);
    std::printf("[ figure   ] %s: %d ticks, %d on another track, the farthest %.1f ms from a "
                "boundary\n",
                GetParam(), result.ticks, result.mismatched, result.worstMs);
    RecordProperty("worst_mismatch_ms", static_cast<int>(result.worstMs));
    EXPECT_LT(result.worstMs, kBoundaryMs) << result.worstCase;
    EXPECT_EQ(result.members, 5);
    EXPECT_EQ(static_cast<int>(result.followed.size()), result.members);
    EXPECT_GE(result.ticks, 1900); // about 20 s of album
}

INSTANTIATE_TEST_SUITE_P(Encoders, FollowAlbumsTest,
                         ::testing::Values("lame_cbr128.zip", "lame_cbr320_48k.zip",
                                           "mixed_48k_44k.zip", "mpeg2_22k.zip"),
                         [](const ::testing::TestParamInfo<const char*>& album) {
                             std::string name = album.param;
                             name = name.substr(0, name.find('.'));
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });
