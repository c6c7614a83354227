// The host's answers to every host message and its handling of every host
// command, asked as a plug-in asks: SendMessage to the main window.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "HostTestSupport.h"
#include "StandinHost.h"
#include "common/FindThreadWindow.h"

namespace standin {
namespace {

using standin_test::MpegStream;
using standin_test::ScratchDir;
using standin_test::WriteBytes;

// Each test starts with a stopped host on its first entry of three. Time only passes through
// AdvanceClock, so the expected output times are exact and do not depend on the speed of the
// machine.
class HostMessages : public ::testing::Test {
protected:
    void SetUp() override {
        // Three streams of 39 frames at 44100 Hz: 1018.8 ms each.
        for (const char* name : {"one.mp3", "two.mp3", "three.mp3"}) {
            paths_.push_back(dir_.File(name));
            WriteBytes(paths_.back(), MpegStream(39));
        }
        HostOptions options;
        options.playlist = paths_;
        ASSERT_TRUE(host_.Create(options));
    }

    // Sends one numbered host message and returns the answer. Some answers are pointers to text,
    // which the tests cast back.
    LRESULT Ask(int number, WPARAM wParam = 0) { return host_.SendHostMessage(number, wParam); }

    // Declared before the host so that it is destroyed after it: the stream files are still there
    // while the host shuts down.
    ScratchDir dir_{"standin_messages"};
    std::vector<std::string> paths_;
    StandinHost host_;
};

TEST_F(HostMessages, AnswersWhileStopped) {
    struct Case {
        int number;
        LRESULT expected;
    } cases[] = {
        {msg::kPlayState, 0},
        {msg::kOutputTime, -1},
        {msg::kPlaylistCount, 3},
        {msg::kPlaylistPos, 0},
        {msg::kGetShuffle, 0},
        {msg::kGetRepeat, 0},
        {999, 0}, // unknown numbers answer 0 and are logged
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ask(c.number), c.expected) << c.number;
    // Queries are logged too, the unknown number included, so there is one entry for each case.
    EXPECT_EQ(host_.Log().size(), std::size(cases));
    EXPECT_EQ(host_.CountMessages(999), 1);
}

// A frame has 1152 samples, 26.122 ms at 44100 Hz. After 500 ms 19 whole frames have passed, and
// each counts as 26 ms, so the answer is 494 and not 500.
TEST_F(HostMessages, OutputTimeAdvancesInWholeFramesOnlyWithTheVirtualClock) {
    host_.Play();
    EXPECT_EQ(Ask(msg::kPlayState), 1);
    EXPECT_EQ(Ask(msg::kOutputTime), 0);
    host_.PumpFor(50); // real time does not move the virtual clock
    EXPECT_EQ(Ask(msg::kOutputTime), 0);
    host_.AdvanceClock(500);
    EXPECT_EQ(Ask(msg::kOutputTime), 19 * 26);
    host_.TogglePause();
    EXPECT_EQ(Ask(msg::kPlayState), 3);
    // While paused, advancing the clock must leave the output time where it was.
    host_.AdvanceClock(300);
    EXPECT_EQ(Ask(msg::kOutputTime), 19 * 26);
}

// Time after a jump counts from its target: 27 ms hold one whole frame of 26 ms, so 700 becomes
// 726.
TEST_F(HostMessages, JumpSetsTheOutputTime) {
    host_.Play();
    EXPECT_EQ(Ask(msg::kJumpTo, 700), 0);
    EXPECT_EQ(Ask(msg::kOutputTime), 700);
    host_.AdvanceClock(27);
    EXPECT_EQ(host_.OutputTime(), 726);
}

TEST_F(HostMessages, EndOfStreamMovesToTheNextEntryAndStopsAfterTheLast) {
    host_.Play();
    // One millisecond short of the end, 38 whole frames have passed and the last is still playing.
    host_.AdvanceClock(1018); // 39 frames of 26.122 ms: 1018.8 ms
    EXPECT_EQ(Ask(msg::kPlaylistPos), 0);
    EXPECT_EQ(Ask(msg::kOutputTime), 38 * 26);
    host_.AdvanceClock(1);
    EXPECT_EQ(Ask(msg::kPlaylistPos), 1);
    EXPECT_EQ(Ask(msg::kPlayState), 1);
    // The two entries left need 2037.6 ms together, so one step of 2100 ms runs through both. Time
    // left over from one entry has to carry on into the next.
    host_.AdvanceClock(2100);
    EXPECT_EQ(Ask(msg::kPlaylistPos), 2);
    // Stopping at the end of the list keeps the position on the last entry, while the output time
    // goes back to -1.
    EXPECT_EQ(Ask(msg::kPlayState), 0);
    EXPECT_EQ(Ask(msg::kOutputTime), -1);
}

// Without repeat the host would stop on entry 2. With it the position goes back to 0 and playing
// continues.
TEST_F(HostMessages, WithRepeatOnTheEndOfTheLastEntryGoesBackToTheFirst) {
    EXPECT_EQ(Ask(msg::kSetRepeat, 1), 0);
    host_.SetCurrentIndex(2);
    host_.Play();
    host_.AdvanceClock(1019);
    EXPECT_EQ(Ask(msg::kPlaylistPos), 0);
    EXPECT_EQ(Ask(msg::kPlayState), 1);
}

TEST_F(HostMessages, EntryPathAnswersAStableCopyOrNull) {
    const char* second = reinterpret_cast<const char*>(Ask(msg::kEntryPath, 1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(std::string(second), paths_[1]);
    EXPECT_EQ(Ask(msg::kEntryPath, 3), 0);
    // Cast to WPARAM, -1 becomes the largest unsigned value and must be treated as past the end,
    // just like 3.
    EXPECT_EQ(Ask(msg::kEntryPath, static_cast<WPARAM>(-1)), 0);
    const char* first = reinterpret_cast<const char*>(Ask(msg::kEntryPath, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string(first), paths_[0]);
}

TEST_F(HostMessages, EntryPathsComeInUtf16AndInTheAnsiCodePage) {
    // The playlist holds UTF-8: 한국 and é have no place in code page 932,
    // 表 has.
    StandinHost other;
    HostOptions options;
    // The bytes are written out so that the text does not depend on the encoding the source file
    // is compiled with.
    options.playlist = {"C:\\\xED\x95\x9C\xEA\xB5\xAD\\caf\xC3\xA9 \xE8\xA1\xA8.zip"};
    ASSERT_TRUE(other.Create(options));
    const wchar_t* wide =
        reinterpret_cast<const wchar_t*>(other.SendHostMessage(msg::kEntryPathW, 0));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(std::wstring(wide), L"C:\\\uD55C\uAD6D\\caf\u00E9 \u8868.zip");
    const char* ansi = reinterpret_cast<const char*>(other.SendHostMessage(msg::kEntryPath, 0));
    ASSERT_NE(ansi, nullptr);
    // Each character without a place in the code page becomes one question mark. The second byte
    // of 表 is 0x5C, the same as a backslash, so code that searches such a path byte by byte can
    // mistake it for a separator.
    EXPECT_EQ(std::string(ansi), "C:\\??\\caf? \x95\x5C.zip");
    EXPECT_EQ(other.SendHostMessage(msg::kEntryPathW, 1), 0);
    EXPECT_TRUE(other.Trace().empty()); // queries
    other.Shutdown(ShutdownOrder::QuitThenDestroy);

    // A host told it has no wide paths answers 0, as hosts without 214 do.
    StandinHost older;
    // The same playlist is used again, so only the wide answer differs: the narrow path is still
    // given.
    options.answerWidePath = false;
    ASSERT_TRUE(older.Create(options));
    EXPECT_EQ(older.SendHostMessage(msg::kEntryPathW, 0), 0);
    EXPECT_NE(older.SendHostMessage(msg::kEntryPath, 0), 0);
    older.Shutdown(ShutdownOrder::QuitThenDestroy);
}

TEST_F(HostMessages, SettingsFolderIsAnsweredWhenTheHostHasOne) {
    // The host from the fixture was created without a settings folder and answers 0, so a caller
    // has to check before using the pointer.
    EXPECT_EQ(Ask(msg::kSettingsFolder), 0);
    StandinHost other;
    HostOptions options;
    options.settingsFolder = dir_.File("settings");
    ASSERT_TRUE(other.Create(options));
    const char* folder = reinterpret_cast<const char*>(other.SendHostMessage(msg::kSettingsFolder));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(std::string(folder), options.settingsFolder);
    EXPECT_NE(GetFileAttributesA(folder) & FILE_ATTRIBUTE_DIRECTORY, 0u); // created
    EXPECT_TRUE(other.Trace().empty());                                   // a query
    other.Shutdown(ShutdownOrder::QuitThenDestroy);
    RemoveDirectoryA(options.settingsFolder.c_str());
}

TEST_F(HostMessages, ShuffleAndRepeatAreSetAndRead) {
    struct Case {
        int set;
        int get;
        WPARAM value;
        LRESULT expected;
    } cases[] = {
        {msg::kSetShuffle, msg::kGetShuffle, 1, 1},
        {msg::kSetShuffle, msg::kGetShuffle, 0, 0},
        {msg::kSetRepeat, msg::kGetRepeat, 1, 1},
        {msg::kSetRepeat, msg::kGetRepeat, 0, 0},
    };
    // Each value is set to 1 and then back to 0, and the answer must follow both times.
    for (const Case& c : cases) {
        Ask(c.set, c.value);
        EXPECT_EQ(Ask(c.get), c.expected) << c.set << " " << c.value;
    }
    // The table left both settings at 0, so a single toggle turns each one on.
    host_.SendCommand(cmd::kToggleShuffle);
    host_.SendCommand(cmd::kToggleRepeat);
    EXPECT_TRUE(host_.Shuffle());
    EXPECT_TRUE(host_.Repeat());
}

TEST_F(HostMessages, MiniBrowserOpensThenShowsTheNamedFile) {
    const std::string picture = dir_.File("cover.jpg");
    WriteBytes(picture, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'});
    EXPECT_FALSE(IsWindowVisible(host_.BrowserWindow()));
    // A zero argument opens the browser without naming a file. Any other value is taken as a
    // pointer to the path, and the trace then shows the path instead of a number.
    Ask(msg::kMiniBrowser, 0);
    EXPECT_EQ(host_.BrowserOpenCount(), 1);
    EXPECT_TRUE(IsWindowVisible(host_.BrowserWindow()));
    Ask(msg::kMiniBrowser, reinterpret_cast<WPARAM>(picture.c_str()));
    EXPECT_EQ(host_.BrowserFile(), picture);
    EXPECT_EQ(host_.Trace(), (std::vector<std::string>{"msg 241 0", "msg 241 " + picture}));
    UpdateWindow(host_.BrowserWindow()); // an undecodable file shows its name
}

TEST_F(HostMessages, AMiniBrowserPathIsReadNoFurtherThanABound) {
    // A sender's text without a terminator in its first 4096 bytes.
    const std::vector<char> text(5000, 'a');
    Ask(msg::kMiniBrowser, reinterpret_cast<WPARAM>(text.data()));
    EXPECT_EQ(host_.BrowserFile(), std::string(4096, 'a'));
}

// The steps build on one another. Pause switches between 3 and 1, a further Next on the last entry
// stays there, and First while stopped moves the position without starting to play.
TEST_F(HostMessages, TransportCommandsActOnThePlaylist) {
    struct Step {
        unsigned command;
        int state;
        int position;
    } steps[] = {
        {cmd::kPlay, 1, 0}, {cmd::kPause, 3, 0}, {cmd::kPause, 1, 0},    {cmd::kNext, 1, 1},
        {cmd::kNext, 1, 2}, {cmd::kNext, 1, 2},  {cmd::kPrevious, 1, 1}, {cmd::kFirst, 1, 0},
        {cmd::kLast, 1, 2}, {cmd::kStop, 0, 2},  {cmd::kFirst, 0, 0},
    };
    for (const Step& s : steps) {
        host_.SendCommand(s.command);
        EXPECT_EQ(Ask(msg::kPlayState), s.state) << s.command;
        EXPECT_EQ(Ask(msg::kPlaylistPos), s.position) << s.command;
    }
}

TEST_F(HostMessages, CommandsAreLoggedInOrderWithoutTheQueries) {
    host_.SendCommand(cmd::kPlay);
    host_.SendCommand(cmd::kPause);
    Ask(msg::kPlayState);
    // The jump arrives as a message but changes something, so it appears in the trace next to the
    // commands, unlike the play state query before it.
    Ask(msg::kJumpTo, 5200);
    host_.SendCommand(cmd::kPause);
    EXPECT_EQ(host_.Trace(),
              (std::vector<std::string>{"cmd 40045", "cmd 40046", "msg 106 5200", "cmd 40046"}));
    // Passing true brings the queries back in: the four entries above and the one play state query
    // make five.
    EXPECT_EQ(host_.Trace(true).size(), 5u);
    const LogEntry* jump = host_.FindMessage(msg::kJumpTo);
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->wParam, 5200u);
    EXPECT_EQ(host_.CountCommands(cmd::kPause), 2);
    host_.ClearLog();
    EXPECT_TRUE(host_.Log().empty());
}

TEST_F(HostMessages, OtherCommandsAreAcceptedAndLogged) {
    for (unsigned id : {cmd::kPlayShift, cmd::kPlayCtrl, cmd::kPauseShift, cmd::kPauseCtrl,
                        cmd::kStopShift, cmd::kStopCtrl, cmd::kOpenFile, cmd::kAbout}) {
        host_.SendCommand(id);
        EXPECT_EQ(host_.CountCommands(id), 1) << id;
    }
    // None of these commands may have started playing, the Shift and Ctrl variants of play
    // included.
    EXPECT_EQ(Ask(msg::kPlayState), 0);
    EXPECT_EQ(Ask(msg::kPlaylistCount), 3); // the suppressed open dialog changed nothing
}

TEST_F(HostMessages, ACommandWithAHighWordIsLoggedWholeAndHandledByItsLowWord) {
    // In WM_COMMAND the high word carries the notification code, and 1 means an accelerator. The
    // log counts the whole value, so searching for the plain command finds nothing, although the
    // host did move from entry 0 to 1.
    host_.SendCommand(MAKEWPARAM(cmd::kNext, 1));
    EXPECT_EQ(host_.CountCommands(MAKEWPARAM(cmd::kNext, 1)), 1);
    EXPECT_EQ(host_.CountCommands(cmd::kNext), 0);
    EXPECT_EQ(host_.CurrentIndex(), 1);
}

TEST_F(HostMessages, CloseIsLoggedAndShutsTheHostDownOutsideTheWindowProcedure) {
    // Inside the window procedure only a flag is set. The shutdown itself waits for PumpMessages,
    // so the window is not destroyed while it is still handling its own message.
    SendMessageA(host_.MainWindow(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(host_.CloseRequested());
    EXPECT_FALSE(host_.IsShutDown());
    ASSERT_FALSE(host_.Log().empty());
    EXPECT_EQ(host_.Log().back().kind, LogKind::Close);
    host_.PumpMessages();
    EXPECT_TRUE(host_.IsShutDown());
    EXPECT_EQ(host_.MainWindow(), nullptr);
    // No window of this class may be left on the thread, or a later search could find a host that
    // is gone.
    EXPECT_EQ(FindThreadWindow("Winamp v1.x"), nullptr);
}

TEST(HostStreams, TheProgramsClockFollowsRealTime) {
    ScratchDir dir("standin_realtime");
    const std::string path = dir.File("long.mp3");
    // 3829 frames of 26.122 ms make about 100 s. The stream cannot end within the 60 s allowed
    // below, and that wide limit keeps a slow machine from failing the test.
    WriteBytes(path, MpegStream(3829)); // 100 s
    StandinHost host;
    HostOptions options;
    options.playlist = {path};
    options.virtualClock = false;
    ASSERT_TRUE(host.Create(options));
    host.Play();
    host.PumpFor(200);
    // At least one whole frame of 26 ms has to pass for this, which the 200 ms of pumping leave
    // ample time for.
    EXPECT_GT(host.OutputTime(), 0);
    EXPECT_LT(host.OutputTime(), 60000);
}

// An archive: a text member, then 100 frames at 48000 Hz (2400 ms), then
// bytes that are no audio. The host plays the frames and nothing else.
TEST(HostStreams, AnAlbumArchivePlaysItsMembersRealFrames) {
    ScratchDir dir("standin_zip");
    std::vector<unsigned char> zip;
    auto add = [&zip](const std::string& name, const std::vector<unsigned char>& data) {
        std::vector<unsigned char> header(30, 0); // a local header, method 0
        const unsigned char signature[4] = {'P', 'K', 3, 4};
        std::copy(signature, signature + 4, header.begin());
        header[4] = 10;
        // Only the low byte of the name length is written, so names must stay under 256
        // characters.
        header[26] = static_cast<unsigned char>(name.size());
        for (int i = 0; i < 4; ++i) { // stored and real size at 18 and 22
            // Sizes are stored with the low byte first: 500 is 0x1F4 and becomes F4 01 00 00.
            header[18 + i] = static_cast<unsigned char>(data.size() >> (8 * i));
            header[22 + i] = header[18 + i];
        }
        zip.insert(zip.end(), header.begin(), header.end());
        zip.insert(zip.end(), name.begin(), name.end());
        zip.insert(zip.end(), data.begin(), data.end());
    };
    add("notes.txt", std::vector<unsigned char>(500, 'x'));
    // With this second argument the stream runs at 48000 Hz, where a frame of 1152 samples lasts
    // exactly 24 ms.
    add("01.mp3", MpegStream(100, 1));
    // The two members take up 38975 bytes, and the rest is filled with zeros. A length worked out
    // from the file size would therefore be far too long.
    zip.resize(160000); // formerly 10 s at 128 kbit/s by its size
    const std::string path = dir.File("album.zip");
    standin_test::WriteBytes(path, zip);

    StandinHost host;
    HostOptions options;
    options.playlist = {path};
    ASSERT_TRUE(host.Create(options));
    EXPECT_EQ(host.CurrentSampleRate(), 48000);
    EXPECT_EQ(host.CurrentStreamLength(), 2400);
    host.Play();
    host.AdvanceClock(1000);
    // 1000 ms hold 41 whole frames of 24 ms, which gives 984.
    EXPECT_EQ(host.OutputTime(), 41 * 24);
    const DecodePosition decoding = host.Decoding();
    // Members are counted from 0 and the text file is counted as well, so the audio is member 1.
    EXPECT_EQ(decoding.member, 1);
    EXPECT_EQ(decoding.memberName, "01.mp3");
    // Header, name and data of the text member, then header and name of the audio member, come to
    // 575 bytes. The 41 frames of 384 bytes already played bring the position in the archive to
    // 16319.
    EXPECT_EQ(decoding.byteOffset, 30 + 9 + 500 + 30 + 6 + 41 * 384);
    // The single entry shows that neither the text member nor the filler at the end was decoded.
    ASSERT_EQ(host.DecodeLog().size(), 1u);
    EXPECT_EQ(host.DecodeLog()[0].memberName, "01.mp3");
    // Together with the first step this is 2401 ms, just past the 2400 ms of audio, so the host
    // stops in spite of the bytes that follow.
    host.AdvanceClock(1401);
    EXPECT_EQ(host.State(), PlayState::Stopped);
}

} // namespace
} // namespace standin
