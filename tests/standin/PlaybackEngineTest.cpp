// The stand-in host's player: the output time counted in whole frames of
// the file's real MPEG frames, jumps to the frame at a real time, the end of
// a stream moving on, the member being decoded, and the transport.
#include "PlaybackEngine.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "MpegStreams.h"
#include "tests/album/Fixtures.h"

namespace standin {
namespace {

using standin_test::FrameFormat;
using standin_test::MpegFrames;

FrameFormat FormatAt(int rate) {
    FrameFormat format;
    switch (rate) {
        case 48000:
            format.samplingIndex = 1;
            break;
        case 32000:
            format.samplingIndex = 2;
            break;
        case 22050: // MPEG-2: frames of 576 samples
            format.versionBits = 2;
            format.bitrateIndex = 8;
            break;
        default:
            break;
    }
    return format;
}

// Streams by name: "rate/frames", for example "44100/39" is 39 frames of
// 26.122 ms (1018.8 ms); "album" is a ZIP of two members, 10 frames at
// 44100 Hz ("01.mp3") and 20 frames at 48000 Hz ("02.mp3"), a picture
// between them.
StreamMap FakeStream(const std::string& name) {
    Bytes bytes;
    int rate = 0, frames = 0;
    if (name == "album") {
        ZipWriter zip;
        zip.Add("01.mp3", MpegFrames(FormatAt(44100), 10))
            .Add("cover.jpg", ToBytes("picture"))
            .Add("02.mp3", MpegFrames(FormatAt(48000), 20));
        bytes = zip.Build();
    } else if (std::sscanf(name.c_str(), "%d/%d", &rate, &frames) == 2) {
        bytes = MpegFrames(FormatAt(rate), frames);
    }
    MemoryBytes memory(bytes);
    return MapStream(memory);
}

PlaybackEngine Engine(std::vector<std::string> paths) {
    PlaybackEngine engine(FakeStream);
    engine.SetPlaylist(paths, 0);
    return engine;
}

constexpr int64_t kMs = 1000; // Elapse() takes microseconds

TEST(PlaybackEngine, OutputTimeCountsWholeFramesOfWholeMilliseconds) {
    struct Case {
        int rate;
        int elapsedMs;
        int expected; // frames played x floor(1152000 / rate) per 1152 samples
    } cases[] = {
        {44100, 26, 0},        // 26 ms < one frame of 26.122 ms
        {44100, 27, 26},       // one frame adds 26 ms
        {44100, 1000, 988},    // 38 frames
        {44100, 60000, 59696}, // 2296 frames: 304 ms behind real time
        {48000, 1000, 984},    // 41 frames of exactly 24 ms
        {32000, 1000, 972},    // 27 frames of 36 ms
        {22050, 1000, 988},    // 38 frames of 576 samples, 26 ms each
        {22050, 27, 26},
    };
    for (const Case& c : cases) {
        PlaybackEngine engine = Engine({std::to_string(c.rate) + "/3000"});
        engine.Play();
        engine.Elapse(c.elapsedMs * kMs);
        EXPECT_EQ(engine.OutputTime(), c.expected) << c.rate << " Hz, " << c.elapsedMs << " ms";
        EXPECT_EQ(engine.SampleRate(), c.rate);
    }
}

TEST(PlaybackEngine, SmallStepsKeepTheFractionOfAFrame) {
    PlaybackEngine engine = Engine({"44100/3000"});
    engine.Play();
    for (int i = 0; i < 1000; ++i)
        engine.Elapse(1 * kMs);
    EXPECT_EQ(engine.OutputTime(), 988);
    EXPECT_EQ(engine.Decoding().frame, 38);
}

TEST(PlaybackEngine, OutputTimeIsMinusOneWhileStoppedAndHoldsWhilePaused) {
    PlaybackEngine engine = Engine({"44100/3000"});
    EXPECT_EQ(engine.OutputTime(), -1);
    engine.Elapse(1000 * kMs);
    EXPECT_EQ(engine.OutputTime(), -1);
    engine.Play();
    EXPECT_EQ(engine.OutputTime(), 0);
    engine.Elapse(1000 * kMs);
    engine.TogglePause();
    EXPECT_EQ(engine.GetState(), PlaybackEngine::kPaused);
    engine.Elapse(5000 * kMs);
    EXPECT_EQ(engine.OutputTime(), 988);
    engine.TogglePause();
    EXPECT_EQ(engine.GetState(), PlaybackEngine::kPlaying);
    engine.Stop();
    EXPECT_EQ(engine.OutputTime(), -1);
    engine.TogglePause(); // no effect while stopped
    EXPECT_EQ(engine.GetState(), PlaybackEngine::kStopped);
}

// 5200 ms of real time lie in frame 199 (5198.4 to 5224.5 ms): the decoder
// starts there, and the output time reads the jump's target.
TEST(PlaybackEngine, JumpPutsTheDecoderAtTheFrameAtThatRealTime) {
    PlaybackEngine engine = Engine({"44100/3000"});
    EXPECT_EQ(engine.JumpTo(500), -1); // stopped
    engine.Play();
    EXPECT_EQ(engine.JumpTo(5200), 0);
    EXPECT_EQ(engine.OutputTime(), 5200);
    EXPECT_EQ(engine.Decoding().frame, 199);
    engine.Elapse(26 * kMs);
    EXPECT_EQ(engine.OutputTime(), 5200);
    engine.Elapse(1 * kMs); // frame 199 played whole
    EXPECT_EQ(engine.OutputTime(), 5226);
    EXPECT_EQ(engine.Decoding().frame, 200);
    // Far into the stream the clock and the real time part: 60,000 ms on the
    // clock were 59,696 ms of frames from the start, the jump uses real time.
    EXPECT_EQ(engine.JumpTo(60000), 0);
    EXPECT_EQ(engine.Decoding().frame, 2296); // 59,977.1 to 60,003.3 ms
    EXPECT_EQ(engine.JumpTo(-40), 0);
    EXPECT_EQ(engine.Decoding().frame, 0);
    EXPECT_EQ(engine.OutputTime(), 0);
}

TEST(PlaybackEngine, AJumpAcrossSamplingRatesCountsEachMembersRealFrames) {
    PlaybackEngine engine = Engine({"album"});
    engine.Play();
    // 10 frames of 26.122 ms, then frames of 24 ms: 400 ms is 138.8 ms into
    // the second member, its frame 5.
    EXPECT_EQ(engine.JumpTo(400), 0);
    const DecodePosition position = engine.Decoding();
    EXPECT_EQ(position.frame, 15);
    EXPECT_EQ(position.memberName, "02.mp3");
    EXPECT_EQ(engine.SampleRate(), 48000);
    engine.Elapse(24 * kMs);
    EXPECT_EQ(engine.OutputTime(), 424);
}

// 39 frames at 44100 Hz: 1018.8 ms of playing.
TEST(PlaybackEngine, StreamEndsAfterItsLastFrameAndTheNextEntryPlays) {
    PlaybackEngine engine = Engine({"44100/39", "48000/39"});
    EXPECT_EQ(engine.StreamLengthMs(), 1018);
    EXPECT_EQ(engine.EntryLengthMs(1), 936);
    engine.Play();
    engine.Elapse(1018 * kMs);
    EXPECT_EQ(engine.Current(), 0);
    EXPECT_EQ(engine.OutputTime(), 38 * 26);
    engine.Elapse(1 * kMs);
    EXPECT_EQ(engine.Current(), 1);
    EXPECT_EQ(engine.GetState(), PlaybackEngine::kPlaying);
    EXPECT_EQ(engine.OutputTime(), 0);
}

TEST(PlaybackEngine, TimePastTheEndIsCarriedIntoTheNextEntry) {
    PlaybackEngine engine = Engine({"44100/39", "44100/39", "44100/39"});
    engine.Play();
    engine.Elapse(2000 * kMs); // 1018.8 ms in the first, 981.2 ms (37 frames) in the second
    EXPECT_EQ(engine.Current(), 1);
    EXPECT_EQ(engine.OutputTime(), 37 * 26);
    PlaybackEngine mixed = Engine({"44100/39", "48000/100"});
    mixed.Play();
    mixed.Elapse(2000 * kMs); // 981.2 ms of 24 ms frames: 40
    EXPECT_EQ(mixed.OutputTime(), 40 * 24);
}

TEST(PlaybackEngine, AtTheEndOfTheLastEntryItStopsOrWithRepeatStartsAgain) {
    for (bool repeat : {false, true}) {
        PlaybackEngine engine = Engine({"44100/39", "44100/39"});
        engine.SetRepeat(repeat);
        engine.Play();
        engine.Elapse(2100 * kMs);
        EXPECT_EQ(engine.Current(), repeat ? 0 : 1) << repeat;
        EXPECT_EQ(engine.GetState(), repeat ? PlaybackEngine::kPlaying : PlaybackEngine::kStopped);
        EXPECT_EQ(engine.OutputTime(), repeat ? 2 * 26 : -1);
    }
}

TEST(PlaybackEngine, JumpIntoTheLastFramePlaysItAndBeyondEndsTheStream) {
    PlaybackEngine engine = Engine({"44100/39", "44100/39"});
    engine.Play();
    EXPECT_EQ(engine.JumpTo(1018), 0);
    EXPECT_EQ(engine.Decoding().frame, 38);
    EXPECT_EQ(engine.JumpTo(1019), 1);
    EXPECT_EQ(engine.Current(), 1);
    EXPECT_EQ(engine.OutputTime(), 0);
}

TEST(PlaybackEngine, AFileWithoutFramesStillTakesAFrame) {
    // A playlist of nothing but empty files, on repeat, must not spin.
    PlaybackEngine engine = Engine({"44100/0", "44100/0"});
    engine.SetRepeat(true);
    engine.Play();
    engine.Elapse(3600 * 1000 * kMs);
    EXPECT_EQ(engine.GetState(), PlaybackEngine::kPlaying);
}

TEST(PlaybackEngine, TheMemberBeingDecodedIsKnownAndLogged) {
    PlaybackEngine engine = Engine({"album", "44100/39"});
    EXPECT_EQ(engine.Decoding().member, 0);
    engine.Play();
    struct Step {
        int elapseMs;
        int member; // 0 01.mp3, 1 cover.jpg, 2 02.mp3
        int64_t frame;
    } steps[] = {
        {0, 0, 0}, {261, 0, 9}, {1, 2, 10}, {239, 2, 19}, {1, 2, 20}, {239, 2, 29},
    };
    for (const Step& s : steps) {
        engine.Elapse(s.elapseMs * kMs);
        const DecodePosition position = engine.Decoding();
        EXPECT_EQ(position.member, s.member) << s.frame;
        EXPECT_EQ(position.frame, s.frame);
        EXPECT_EQ(position.byteOffset, engine.CurrentMap().FrameOffset(s.frame));
    }
    const DecodePosition position = engine.Decoding();
    EXPECT_EQ(position.memberName, "02.mp3");
    EXPECT_EQ(position.memberStartUnits, 10 * 1152 * (kUnitsPerSecond / 44100));
    EXPECT_EQ(position.memberEndUnits, position.memberStartUnits + 20 * 1152 * 36750);
    engine.Elapse(24 * kMs); // the album ends: the plain file has no members
    EXPECT_EQ(engine.Current(), 1);
    EXPECT_EQ(engine.Decoding().member, -1);

    const std::vector<DecodeEvent>& log = engine.DecodeLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].memberName, "01.mp3");
    EXPECT_EQ(log[0].outputTime, 0);
    EXPECT_EQ(log[1].memberName, "02.mp3");
    EXPECT_EQ(log[1].member, 2);
    EXPECT_EQ(log[1].outputTime, 10 * 26);
    EXPECT_EQ(log[1].realUnits, 10 * 1152 * (kUnitsPerSecond / 44100));
    EXPECT_EQ(log[2].entry, 1);
    EXPECT_EQ(log[2].member, -1);
}

TEST(PlaybackEngine, AJumpIsLoggedOnlyWhenItChangesTheMember) {
    PlaybackEngine engine = Engine({"album"});
    engine.Play();
    engine.JumpTo(100);
    engine.JumpTo(300);
    engine.JumpTo(10);
    const std::vector<DecodeEvent>& log = engine.DecodeLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].memberName, "02.mp3");
    EXPECT_EQ(log[1].outputTime, 300);
    EXPECT_EQ(log[2].memberName, "01.mp3");
    engine.Stop();
    engine.Play();
    EXPECT_EQ(engine.DecodeLog().size(), 4u); // playing again starts the log anew
}

TEST(PlaybackEngine, NavigationKeepsStoppedStoppedAndPlaysOtherwise) {
    struct Case {
        const char* name;
        void (*act)(PlaybackEngine&);
        int from;
        bool repeat;
        int expected;
        bool moves; // false: nothing happens, playback goes on
    } cases[] = {
        {"next", [](PlaybackEngine& e) { e.Next(); }, 0, false, 1, true},
        {"next at the end", [](PlaybackEngine& e) { e.Next(); }, 2, false, 2, false},
        {"next at the end, repeat", [](PlaybackEngine& e) { e.Next(); }, 2, true, 0, true},
        {"previous", [](PlaybackEngine& e) { e.Previous(); }, 2, false, 1, true},
        {"previous at the start", [](PlaybackEngine& e) { e.Previous(); }, 0, false, 0, false},
        {"previous at the start, repeat", [](PlaybackEngine& e) { e.Previous(); }, 0, true, 2,
         true},
        {"first", [](PlaybackEngine& e) { e.First(); }, 2, false, 0, true},
        {"last", [](PlaybackEngine& e) { e.Last(); }, 0, false, 2, true},
    };
    for (const Case& c : cases) {
        for (bool playing : {false, true}) {
            PlaybackEngine engine(FakeStream);
            engine.SetPlaylist({"44100/39", "44100/39", "44100/39"}, c.from);
            engine.SetRepeat(c.repeat);
            if (playing) {
                engine.Play();
                engine.Elapse(500 * kMs);
            }
            c.act(engine);
            EXPECT_EQ(engine.Current(), c.expected) << c.name;
            EXPECT_EQ(engine.GetState(),
                      playing ? PlaybackEngine::kPlaying : PlaybackEngine::kStopped)
                << c.name;
            const int played = c.moves ? 0 : 19 * 26; // 500 ms: 19 frames
            EXPECT_EQ(engine.OutputTime(), playing ? played : -1) << c.name;
        }
    }
}

TEST(PlaybackEngine, PlayRestartsTheCurrentEntry) {
    PlaybackEngine engine = Engine({"44100/3000"});
    engine.Play();
    engine.Elapse(3000 * kMs);
    engine.Play();
    EXPECT_EQ(engine.OutputTime(), 0);
    EXPECT_EQ(engine.Decoding().frame, 0);
    EXPECT_EQ(engine.GetState(), PlaybackEngine::kPlaying);
}

TEST(PlaybackEngine, ShuffleNeverPicksTheCurrentEntryAndIsReproducible) {
    std::vector<int> first, second;
    for (std::vector<int>* order : {&first, &second}) {
        PlaybackEngine engine(FakeStream);
        engine.SetPlaylist({"44100/39", "44100/39", "44100/39"}, 0);
        engine.SeedShuffle(7);
        engine.SetShuffle(true);
        engine.Play();
        for (int i = 0; i < 20; ++i) {
            const int before = engine.Current();
            engine.Next();
            EXPECT_NE(engine.Current(), before);
            order->push_back(engine.Current());
        }
    }
    EXPECT_EQ(first, second);
}

TEST(PlaybackEngine, EntryPathsAndEmptyPlaylist) {
    PlaybackEngine engine = Engine({"a", "b"});
    ASSERT_NE(engine.Path(1), nullptr);
    EXPECT_EQ(*engine.Path(1), "b");
    EXPECT_EQ(engine.Path(2), nullptr);
    EXPECT_EQ(engine.Path(-1), nullptr);
    EXPECT_EQ(engine.EntryLengthMs(2), 0);
    PlaybackEngine empty = Engine({});
    empty.Play();
    empty.Next();
    EXPECT_EQ(empty.GetState(), PlaybackEngine::kStopped);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.Decoding().entry, -1);
}

} // namespace
} // namespace standin
