// mvl-album's command line as people expect it: one table of invocations
// with the exit code and what each stream must (or must not) hold.
#include <gtest/gtest.h>

#include "CommandLine.h"
#include "Fixtures.h"
#include "Output.h"
#include "ToolFolder.h"

namespace {

// A minimal playable member: a tag holding only the title "t", then 1600 bytes of audio. Having no
// artist or picture, it must still pass check with exit code 0 and a silent error stream.
Bytes Track() {
    return Concat({Id3v2Builder().Text("TIT2", 0, ToBytes("t")).Build(), MpegAudio({}, 1600)});
}

// Runs the tool in-process, once per row, on files that all rows share. A row that changed one of
// these files would alter what later rows see, so new rows should leave them as they are.
TEST(CommandLineTest, Conventions) {
    ToolFolder folder;
    const std::string album = folder.Write("album.zip", ZipWriter().Add("a.mp3", Track()).Build());
    const std::string other = folder.Write("other.zip", ZipWriter().Add("b.mp3", Track()).Build());
    // Frames of changing bit rates without a frame count: a warning.
    const std::string vbr =
        folder.Write("vbr.zip", ZipWriter().Add("v.mp3", MpegFrames({}, {9, 11, 10})).Build());
    // The same bytes as the albums' members but without the ZIP around them: the file exists and
    // can be read, so it leads to exit code 2 rather than the 66 of a missing file.
    const std::string plain = folder.Write("plain.mp3", Track());
    const std::string dir = folder.MakeFolder("dir");
    const std::string missing = folder.Path("missing.zip");

    // The rows also fix how several files combine. With a good album, a missing file and a plain
    // MP3, check still prints the good album's line and exits with 66, the highest of the single
    // results. Options count before and after the file name alike, as the two rows with --json and
    // the album show.
    struct {
        std::vector<std::string> args;
        int exit;
        std::string out; // a piece standard output holds ("" : anything)
        std::string err; // a piece standard error holds ("" : must be empty)
    } const cases[] = {
        {{}, 64, "", "usage: mvl-album"},
        {{"--help"}, 0, "usage: mvl-album", ""},
        {{"-h"}, 0, "Exit codes: 0 fine, 1 warnings, 2 will not play", ""},
        {{"help"}, 0, "mvl-album help [COMMAND]", ""},
        {{"help", "make"}, 0, "usage: mvl-album make [-o ALBUM.zip]", ""},
        {{"help", "frob"}, 64, "", "no command 'frob'"},
        {{"--version"}, 0, "mvl-album 1.", ""},
        {{"info", "--help"}, 0, "usage: mvl-album info", ""},
        {{"check", "-h"}, 0, "usage: mvl-album check", ""},
        {{"make", "--help"}, 0, "--cover IMAGE", ""},
        {{"fix", "--help"}, 0, "usage: mvl-album fix IN.zip", ""},
        {{"frob"}, 64, "", "no command 'frob'"},
        {{"info"}, 64, "", "info needs a file"},
        {{"info", "--frob", album}, 64, "", "unknown option --frob"},
        {{"make", "-o"}, 64, "", "option -o needs a value"},
        {{"info", "--json", album}, 0, "\"albumLoaded\": true", ""},
        {{"info", album, "--json"}, 0, "\"albumLoaded\": true", ""},
        {{"info", "--json", album, other}, 0, "[\n{\n  \"file\": ", ""},
        {{"info", album, other}, 0, "other.zip: 1 track, 0:00", ""},
        {{"info", "--verbose", album}, 0, "Stored entries: 1", ""},
        {{"info", plain}, 2, "", "is not a ZIP archive"},
        {{"info", missing}, 66, "", "missing.zip: No such file or directory"},
        {{"check", album}, 0, "album of 1 track", ""},
        {{"check", album, vbr}, 1, "warning: ", ""},
        {{"check", album, plain}, 2, "will not play as an album", ""},
        {{"check", album, missing, plain}, 66, "album of 1 track", "No such file or directory"},
        {{"check", dir}, 66, "", "Is a directory"},
        {{"check", "--json", vbr}, 1, "\"exit\": 1", ""},
        {{"make"}, 64, "", "make needs a file"},
        {{"make", missing}, 66, "", "No such file or directory"},
        {{"make", plain}, 64, "", "give the archive's name with -o"},
        {{"make", "--codepage", "abc", dir}, 64, "", "--codepage abc"},
        {{"fix", album, other}, 64, "", "fix takes one archive"},
        {{"fix", missing}, 66, "", "No such file or directory"},
        {{"fix", plain}, 2, "", "is not a ZIP archive"},
        {{"fix", album, "-o", other}, 73, "", "other.zip exists; --force replaces it"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) {
            shown += " " + a;
        }
        // Names the failing invocation in the test output, since all rows share the same
        // assertions.
        SCOPED_TRACE("mvl-album" + shown);
        StringOutput out;
        EXPECT_EQ(RunTool(c.args, out), c.exit) << out.out << out.err;
        // Searching for an empty string succeeds at position 0, so a row with an empty out accepts
        // whatever was printed.
        EXPECT_NE(out.out.find(c.out), std::string::npos) << out.out;
        // The empty string is stricter here than for standard output: it demands silence. A
        // command that succeeds but prints a stray warning fails its row.
        if (c.err.empty()) {
            EXPECT_EQ(out.err, "");
        } else {
            EXPECT_NE(out.err.find(c.err), std::string::npos) << out.err;
        }
    }
}

} // namespace
