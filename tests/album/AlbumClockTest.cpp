// The album's real position from the host's clock: mapped from where the
// clock was last set, at each track's own rate, and the anchor kept across
// jumps, seeks made elsewhere and pauses.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "album/AlbumClock.h"

namespace {

void AddTrack(CTrackList& list, int duration, int sampleRate) {
    TrackInfo info;
    info.duration = duration;
    info.sampleRate = sampleRate;
    list.AddTrack(nullptr, info, CodePage932());
}

struct PlaceCase {
    const char* what;
    ClockAnchor anchor;
    int64_t host;
    int corrected;
    int index;
    int64_t pos;
};

TEST(AlbumClockTest, MapsHostTimeFromTheAnchorAtEachTracksRate) {
    // 60 s at 44.1 kHz (the host counts 0.9953125 ms a real ms), 60 s at
    // 48 kHz (one to one), 60 s at 44.1 kHz again.
    CTrackList list;
    AddTrack(list, 60000, 44100);
    AddTrack(list, 60000, 48000);
    AddTrack(list, 60000, 44100);
    const PlaceCase cases[] = {
        {"start", {0, 0}, 0, 1, 0, 1},
        {"first track's end on the host's clock", {0, 0}, 59718, 1, 1, 0},
        {"just before it", {0, 0}, 59717, 1, 0, 59999},
        {"48 kHz counts one to one", {0, 0}, 59719 + 30000, 1, 1, 30001},
        {"into the third", {0, 0}, 119719 + 29859, 1, 2, 30000},
        {"uncorrected", {0, 0}, 60000, 0, 1, 1},
        {"anchored in the second", {70000, 70000}, 80000, 1, 1, 20001},
        {"anchored in the third", {150000, 150000}, 150000 + 9953, 1, 2, 40000},
        {"anchor at the second's end", {119999, 119999}, 119999 + 1, 1, 2, 1},
        {"before the anchor counts as it", {70000, 70000}, 0, 1, 1, 10001},
        {"past the end", {0, 0}, 200000, 1, 3, 20563},
        {"anchor past the end", {190000, 190000}, 190000, 1, 3, 10001},
        {"the top of the range", {0, 0}, INT_MAX, 1, 3, 0},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const AlbumPlace place = LocateHostTime(list, c.anchor, c.host, c.corrected);
        EXPECT_EQ(place.index, c.index);
        if (c.host != INT_MAX) {
            EXPECT_EQ(place.posMs, c.pos);
        } else {
            EXPECT_GT(place.posMs, static_cast<int64_t>(INT_MAX) - 180000);
        }
        EXPECT_EQ(place.startMs, c.index * 60000);
        EXPECT_EQ(place.lengthMs, c.index < 3 ? 60000 : 0);
    }
}

TEST(AlbumClockTest, EmptyTracksAreSkippedAndAnEmptyAlbumIsPastItsEnd) {
    CTrackList list;
    AlbumPlace place = LocateHostTime(list, {}, 5000, 1);
    EXPECT_EQ(place.index, 0);
    EXPECT_EQ(place.lengthMs, 0);
    AddTrack(list, 0, 44100);
    AddTrack(list, 1000, 0); // no rate: counted one to one
    place = LocateHostTime(list, {}, 500, 1);
    EXPECT_EQ(place.index, 1);
    EXPECT_EQ(place.posMs, 501);
}

// Claimed lengths from the file can be anything: the sums are 64-bit, so
// nothing wraps and the end of the album stays past every host time.
TEST(AlbumClockTest, ExtremeLengthsAndTimesNeitherWrapNorOverflow) {
    CTrackList list;
    AddTrack(list, INT_MAX, 44100);
    AddTrack(list, -5, 48000); // no length
    AddTrack(list, INT_MAX, 22050);
    const struct {
        ClockAnchor anchor;
        int64_t host;
        int index;
    } cases[] = {
        {{0, 0}, INT_MAX, 2},
        {{INT_MAX, INT_MAX}, INT_MAX, 2},
        {{INT_MAX - 1, INT_MAX - 1}, INT_MAX, 2},
        {{int64_t{INT_MAX} * 3, INT_MAX}, INT_MAX, 3},
        {{-50, 0}, 10, 0},
    };
    for (const auto& c : cases) {
        for (int corrected : {0, 1}) {
            const AlbumPlace place = LocateHostTime(list, c.anchor, c.host, corrected);
            EXPECT_EQ(place.index, c.index) << c.anchor.realMs << ", " << corrected;
            EXPECT_GT(place.posMs, 0);
        }
    }
}

TEST(AlbumClockTest, KeepsTheAnchorAcrossJumpsSeeksAndPauses) {
    CAlbumClock clock;
    clock.Reset(1000);
    EXPECT_FALSE(clock.Observe(190, 1200)); // playing from the start
    EXPECT_EQ(clock.Anchor().realMs, 0);

    clock.Jumped(600200, 1300); // our own jump
    EXPECT_EQ(clock.Anchor().realMs, 600200);
    EXPECT_EQ(clock.Anchor().hostMs, 600200);
    EXPECT_FALSE(clock.Observe(600390, 1500));

    // Backwards: a seek made elsewhere.
    EXPECT_TRUE(clock.Observe(30000, 1700));
    EXPECT_EQ(clock.Anchor().realMs, 30000);
    EXPECT_EQ(clock.Anchor().hostMs, 30000);

    // Standing still for a minute (paused), then playing on.
    EXPECT_FALSE(clock.Observe(30000, 61700));
    EXPECT_FALSE(clock.Observe(30180, 61900));
    // Forward by up to the wall time plus a second is playing; more is a seek.
    EXPECT_FALSE(clock.Observe(30180 + 1200, 62100));
    EXPECT_TRUE(clock.Observe(30180 + 1200 + 1201, 62300));
    EXPECT_EQ(clock.Anchor().realMs, 32581);

    // The system's tick count wraps after 49 days.
    clock.Reset(0xFFFFFF00u);
    EXPECT_FALSE(clock.Observe(400, 0x00000100u));
    EXPECT_EQ(clock.Anchor().realMs, 0);
}

} // namespace
