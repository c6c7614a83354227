// The stand-in host's player: the output time counted in whole frames, the
// end of a stream moving on, and the transport operations.
#include "PlaybackEngine.h"

#include <gtest/gtest.h>

#include <map>

namespace standin {
namespace {

// Streams by name: "rate/kbps/bytes", for example "44100/128/16000" is a
// 1000 ms stream at 44100 Hz.
StreamInfo FakeStream(const std::string& name) {
    StreamInfo info;
    info.opened = info.hasFrame = true;
    int rate = 0, kbps = 0;
    long long bytes = 0;
    if (std::sscanf(name.c_str(), "%d/%d/%lld", &rate, &kbps, &bytes) == 3) {
        info.sampleRate = rate;
        info.bitrate = kbps;
        info.fileSize = bytes;
    }
    return info;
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
        int expected; // frames played x floor(1152000 / rate)
    } cases[] = {
        {44100, 26, 0},        // 26 ms < one frame of 26.122 ms
        {44100, 27, 26},       // one frame adds 26 ms
        {44100, 1000, 988},    // 38 frames
        {44100, 60000, 59696}, // 2296 frames: 304 ms behind real time
        {48000, 1000, 984},    // 41 frames of exactly 24 ms
        {32000, 1000, 972},    // 27 frames of 36 ms
        {22050, 1000, 988},    // 19 frames of 52 ms
    };
    for (const Case& c : cases) {
        PlaybackEngine engine = Engine({std::to_string(c.rate) + "/128/10000000"});
        engine.Play();
        engine.Elapse(c.elapsedMs * kMs);
        EXPECT_EQ(engine.OutputTime(), c.expected) << c.rate << " Hz, " << c.elapsedMs << " ms";
    }
}

TEST(PlaybackEngine, SmallStepsKeepTheFractionOfAFrame) {
    PlaybackEngine engine = Engine({"44100/128/10000000"});
    engine.Play();
    for (int i = 0; i < 1000; ++i)
        engine.Elapse(1 * kMs);
    EXPECT_EQ(engine.OutputTime(), 988);
}

TEST(PlaybackEngine, OutputTimeIsMinusOneWhileStoppedAndHoldsWhilePaused) {
    PlaybackEngine engine = Engine({"44100/128/10000000"});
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

TEST(PlaybackEngine, JumpSetsTheOutputTimeAndCountsOnFromThere) {
    PlaybackEngine engine = Engine({"44100/128/10000000"});
    EXPECT_EQ(engine.JumpTo(500), -1); // stopped
    engine.Play();
    EXPECT_EQ(engine.JumpTo(5200), 0);
    EXPECT_EQ(engine.OutputTime(), 5200);
    engine.Elapse(27 * kMs);
    EXPECT_EQ(engine.OutputTime(), 5226);
}

// 16000 bytes at 128 kbit/s: 1000 ms, that is 39 frames at 44100 Hz
// (38.28 frames, the last one played whole): the stream ends after
// 39 x 26.122 = 1018.8 ms of playing.
TEST(PlaybackEngine, StreamEndsAfterItsLengthInWholeFramesAndTheNextEntryPlays) {
    PlaybackEngine engine = Engine({"44100/128/16000", "48000/128/16000"});
    EXPECT_EQ(engine.StreamLengthMs(), 1000);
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
    PlaybackEngine engine = Engine({"44100/128/16000", "44100/128/16000", "44100/128/16000"});
    engine.Play();
    engine.Elapse(2000 * kMs); // 1018.8 ms in the first, 981.2 ms (37 frames) in the second
    EXPECT_EQ(engine.Current(), 1);
    EXPECT_EQ(engine.OutputTime(), 37 * 26);
}

TEST(PlaybackEngine, AtTheEndOfTheLastEntryItStopsOrWithRepeatStartsAgain) {
    for (bool repeat : {false, true}) {
        PlaybackEngine engine = Engine({"44100/128/16000", "44100/128/16000"});
        engine.SetRepeat(repeat);
        engine.Play();
        engine.Elapse(2100 * kMs);
        EXPECT_EQ(engine.Current(), repeat ? 0 : 1) << repeat;
        EXPECT_EQ(engine.GetState(), repeat ? PlaybackEngine::kPlaying : PlaybackEngine::kStopped);
        EXPECT_EQ(engine.OutputTime(), repeat ? 2 * 26 : -1);
    }
}

TEST(PlaybackEngine, JumpBeyondTheEndEndsTheStream) {
    PlaybackEngine engine = Engine({"44100/128/16000", "44100/128/16000"});
    engine.Play();
    EXPECT_EQ(engine.JumpTo(1000), 1);
    EXPECT_EQ(engine.Current(), 1);
    EXPECT_EQ(engine.OutputTime(), 0);
}

TEST(PlaybackEngine, AnEmptyOrUnreadableFileStillTakesAFrame) {
    // A playlist of nothing but empty files, on repeat, must not spin.
    PlaybackEngine engine = Engine({"44100/128/0", "44100/128/0"});
    engine.SetRepeat(true);
    engine.Play();
    engine.Elapse(3600 * 1000 * kMs);
    EXPECT_EQ(engine.GetState(), PlaybackEngine::kPlaying);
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
            engine.SetPlaylist({"44100/128/16000", "44100/128/16000", "44100/128/16000"}, c.from);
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
    PlaybackEngine engine = Engine({"44100/128/10000000"});
    engine.Play();
    engine.Elapse(3000 * kMs);
    engine.Play();
    EXPECT_EQ(engine.OutputTime(), 0);
    EXPECT_EQ(engine.GetState(), PlaybackEngine::kPlaying);
}

TEST(PlaybackEngine, ShuffleNeverPicksTheCurrentEntryAndIsReproducible) {
    std::vector<int> first, second;
    for (std::vector<int>* order : {&first, &second}) {
        PlaybackEngine engine(FakeStream);
        engine.SetPlaylist({"44100/128/16000", "44100/128/16000", "44100/128/16000"}, 0);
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
    PlaybackEngine empty = Engine({});
    empty.Play();
    empty.Next();
    EXPECT_EQ(empty.GetState(), PlaybackEngine::kStopped);
    EXPECT_EQ(empty.Count(), 0);
}

} // namespace
} // namespace standin
