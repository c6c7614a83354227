// The track list: which members become tracks, their titles, the artist
// mix, and the time map with the host's time correction.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "Fixtures.h"
#include "album/TrackList.h"

namespace {

// A track analysed elsewhere: only the fields AddTrack copies.
void AddAnalysed(CTrackList& list, ArchiveEntry* entry, const char* artist, int duration,
                 int sampleRate = 44100, const char* title = "t") {
    // Fields left unset keep whatever a default TrackInfo holds. No bitrate is passed here, so the
    // 128 that DurationsAndStartTimes expects from GetBitrate does not come from this helper's
    // arguments.
    TrackInfo info;
    std::strncpy(info.v1Artist, artist, 30);
    std::strncpy(info.v1Title, title, 30);
    info.duration = duration;
    info.sampleRate = sampleRate;
    list.AddTrack(entry, info, CodePage932());
}

TEST(TrackListTest, OnlyMembersNamedMp3BecomeTracks) {
    // The extension has to be the very end of the name, in any letter case: a trailing space, a
    // second extension or a dangling lead byte such as 0x81 after "mp3" disqualifies it, while a
    // bare ".mp3" passes.
    struct {
        const char* name;
        bool track;
    } const cases[] = {
        {"a.mp3", true},        {"a.MP3", true},       {"a.Mp3", true},
        {"a.mP3", true},        {"a.mp3.txt", false},  {"a.mp4", false},
        {"a.mp", false},        {"a.mp3 ", false},     {"mp3", false},
        {".mp3", true},         {"dir.mp3\\x", false}, {"\x95\x5C.mp3", true}, // 表.mp3
        {"\x81\x2Emp3", false}, // the only 0x2E is a trail byte
        {"a.mp3\x81", false},
    };
    // Every case shares the same audio, so the name alone decides whether the member is accepted.
    Bytes audio = MpegAudio({}, 160);
    MemoryByteSource source(audio);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh index and list per case keep the expected count at 0 or 1.
        CArchiveIndex index;
        index.Add(c.name, 0, static_cast<uint32_t>(audio.size()));
        CTrackList list;
        list.AddMember(source, index.head, CodePage932());
        EXPECT_EQ(list.GetCount(), c.track ? 1 : 0);
    }
}

TEST(TrackListTest, UntaggedTitleIsTheNameBehindTheLastSeparator) {
    // Either separator counts, and the last one wins whichever kind it is. In the fifth case the
    // bytes 83 5C 5C 83 5C pair up as character, separator, character, so only the middle 5C
    // splits. A name ending in a separator leaves an empty title.
    struct {
        const char* name;
        const char* title;
    } const cases[] = {
        {"01 intro.mp3", "01 intro.mp3"},
        {"folder\\01 intro.mp3", "01 intro.mp3"},
        {"a\\b\\c.mp3", "c.mp3"},
        {"\x95\x5C.mp3", "\x95\x5C.mp3"},           // 表.mp3: 0x5C is a trail byte
        {"\x83\x5C\\\x83\x5C.mp3", "\x83\x5C.mp3"}, // ソ\ソ.mp3
        {"dir/01.mp3", "01.mp3"},                   // ZIP stores folders with "/"
        {"a/b\\c.mp3", "c.mp3"},
        {"a\\b/c.mp3", "c.mp3"},
        {"\x83\x5C/x.mp3", "x.mp3"},
        {"dir/", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CArchiveIndex index;
        index.Add(c.name, 0, 0);
        CTrackList list;
        // The empty title is what triggers the fallback to the member name; the helper's default
        // "t" would hide it.
        AddAnalysed(list, index.head, "", 0, 44100, "");
        EXPECT_STREQ(list.head->title, c.title);
        EXPECT_STREQ(list.head->artist, "");
    }
}

TEST(TrackListTest, MixedArtistsOnceTwoNeighboursDiffer) {
    // Comparison is exact: an empty artist differs from "A", and so does "a". In A, B, A the flag
    // is set by the second track and must survive the third, although the first and last agree.
    struct {
        std::vector<const char*> artists;
        int mixed;
    } const cases[] = {
        {{"A", "A", "B"}, 1}, {{"A", "A", "A"}, 0}, {{"", "A", "A"}, 1},
        {{"a", "A"}, 1},      {{"A", "B", "A"}, 1}, {{"A"}, 0},
    };
    for (const auto& c : cases) {
        CArchiveIndex index;
        index.Add("x.mp3", 0, 0);
        CTrackList list;
        for (const char* a : c.artists) {
            AddAnalysed(list, index.head, a, 1000);
        }
        EXPECT_EQ(list.mixedArtists, c.mixed);
        // Clear has to reset the flag too, or a refilled list would start out as mixed.
        list.Clear();
        EXPECT_EQ(list.mixedArtists, 0);
    }
}

TEST(TrackListTest, TimeCorrectionReproducesTheHostsDoubleArithmetic) {
    // EXPECT_EQ is deliberate. EXPECT_DOUBLE_EQ tolerates a few units in the last place and would
    // accept 0.9953125 as well, yet that tiny difference changes whole milliseconds: 240000 times
    // the exact fraction is 238875, while the expected factor truncates to 238874.
    EXPECT_EQ(CTrackList::TimeCorrection(44100), 0.9953124999999999);
    EXPECT_NE(CTrackList::TimeCorrection(44100), 0.9953125);
    EXPECT_EQ(CTrackList::TimeCorrection(22050), 0.9953124999999999);
    for (int rate : {48000, 32000, 24000, 16000}) {
        EXPECT_EQ(CTrackList::TimeCorrection(rate), 1.0) << rate;
    }
    // An unknown rate of 0 means no correction, not a division by zero or a zero factor.
    EXPECT_EQ(CTrackList::TimeCorrection(0), 1.0);
}

TEST(TrackListTest, DurationsAndStartTimes) {
    CArchiveIndex index;
    index.Add("x.mp3", 0, 0);
    CTrackList list;
    AddAnalysed(list, index.head, "A", 240000, 44100);
    AddAnalysed(list, index.head, "A", 180000, 44100);
    AddAnalysed(list, index.head, "A", 240000, 48000);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetTotalTime(), 660000);

    // Corrected starts add up durations that were already truncated per track: 238874 + 179156 =
    // 418030, and the 48000 Hz track adds its full 240000 to give 658030. A negative index answers
    // like track 0; an index past the end has duration 0 and starts at the end of the list.
    struct {
        int index;
        int corrected;
        int duration;
        int start;
    } const cases[] = {
        {0, 0, 240000, 0},      {0, 1, 238874, 0},      {1, 0, 180000, 240000},
        {1, 1, 179156, 238874}, {2, 1, 240000, 418030}, {2, 0, 240000, 420000},
        {3, 0, 0, 660000},      {3, 1, 0, 658030},      {8, 0, 0, 660000},
        {-1, 0, 240000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << "," << c.corrected);
        EXPECT_EQ(list.GetDuration(c.index, c.corrected), c.duration);
        EXPECT_EQ(list.GetStartTime(c.index, c.corrected), c.start);
    }
    // Asking for the start of the track after the last one yields the total.
    EXPECT_EQ(list.GetStartTime(list.GetCount(), 0), list.totalTime);
    EXPECT_EQ(list.GetStartTime(list.GetCount() + 5, 0), list.totalTime);
    EXPECT_EQ(list.GetSampleRate(2), 48000);
    EXPECT_EQ(list.GetSampleRate(3), 0);
    EXPECT_EQ(list.GetBitrate(0), 128);
    EXPECT_EQ(list.GetBitrate(3), 0);
}

TEST(TrackListTest, EmptyListAnswersZeroAndNull) {
    CTrackList list;
    EXPECT_EQ(list.GetAt(0), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetStartTime(0, 0), 0);
    // The past-the-end answer is the total, which is 0 here.
    EXPECT_EQ(list.GetStartTime(3, 1), 0);
    EXPECT_EQ(list.GetDuration(0, 1), 0);
}

TEST(TrackListTest, ClearLeavesTheFollowerFields) {
    CTrackList list;
    EXPECT_EQ(list.outputTime, -1);
    EXPECT_EQ(list.curStart, 0);
    EXPECT_EQ(list.curPos, 0);
    EXPECT_EQ(list.curIndex, -1);
    CArchiveIndex index;
    index.Add("x.mp3", 0, 0);
    AddAnalysed(list, index.head, "A", 1000);
    // Values unlike the initial ones checked above, so a Clear that reset these fields would be
    // noticed.
    list.outputTime = 500;
    list.curStart = 100;
    list.curPos = 400;
    list.curIndex = 0;
    list.Clear();
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);
    EXPECT_EQ(list.totalTime, 0);
    EXPECT_EQ(list.outputTime, 500);
    EXPECT_EQ(list.curStart, 100);
    EXPECT_EQ(list.curPos, 400);
    EXPECT_EQ(list.curIndex, 0);
}

TEST(TrackListTest, TimesSaturateInsteadOfWrapping) {
    CArchiveIndex index;
    index.Add("x.mp3", 0, 0);
    CTrackList list;
    // The 48000 Hz track has factor 1.0, so its corrected duration stays exactly INT_MAX and the
    // second track must push both the plain and the corrected sum over the limit.
    AddAnalysed(list, index.head, "A", INT_MAX, 48000);
    AddAnalysed(list, index.head, "A", INT_MAX, 44100);
    EXPECT_EQ(list.totalTime, INT_MAX);
    EXPECT_EQ(list.GetStartTime(2, 0), INT_MAX);
    EXPECT_EQ(list.GetStartTime(2, 1), INT_MAX);
    EXPECT_EQ(list.GetDuration(0, 1), INT_MAX);
}

} // namespace
