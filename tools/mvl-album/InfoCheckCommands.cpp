// `info` and `check`: one report per archive, the exit code the worst.
#include <memory>

#include "AlbumCheck.h"
#include "AlbumReport.h"
#include "Commands.h"
#include "ExitCodes.h"
#include "ReportOutput.h"
#include "ToolFiles.h"

namespace {

// Folds one operand's exit code into the running result by taking the larger number, so it relies
// on the codes rising with severity.
int Worst(int a, int b) {
    // 66 (cannot read) outranks 2, which outranks 1 and 0.
    return a > b ? a : b;
}

// A null result means the reason has already been written to Err; the caller just records
// kExitCannotRead and goes on to the next operand.
std::unique_ptr<IByteSource> Open(const std::string& path, Output& out) {
    std::string reason;
    std::unique_ptr<IByteSource> file = OpenInput(path, reason);
    if (!file) {
        out.Err("mvl-album: " + path + ": " + reason + "\n");
    }
    return file;
}

// Several JSON reports make an array; one stays a plain object.
class JsonList {
public:
    // The shape depends on how many operands were given, not on how many could be read: two paths
    // with one unreadable still give an array, holding one object.
    JsonList(Output& out, size_t count) : out_(out), array_(count > 1) {}
    void Add(const std::string& object) {
        // The separator goes in front of an object, so an operand that is skipped leaves no stray
        // comma behind.
        out_.Json(array_ ? (first_ ? "[\n" : ",\n") + object : object);
        first_ = false;
    }
    ~JsonList() {
        // When no report was added, the opening bracket was never written, so the closing one is
        // left out too.
        if (array_ && !first_) {
            out_.Json("]\n");
        }
    }

private:
    Output& out_;
    bool array_;
    bool first_ = true;
};

} // namespace

int RunInfo(const ParsedArgs& args, Output& out) {
    bool json = args.Has("json");
    int worst = kExitOk;
    // Its destructor closes the array on leaving the function, after the last report has been
    // added.
    JsonList list(out, args.operands.size());
    for (size_t i = 0; i < args.operands.size(); ++i) {
        const std::string& path = args.operands[i];
        std::unique_ptr<IByteSource> file = Open(path, out);
        if (!file) {
            worst = Worst(worst, kExitCannotRead);
            continue;
        }
        AlbumReport report = BuildAlbumReport(*file);
        if (!report.isZip) {
            out.Err("mvl-album: " + path + " is not a ZIP archive: it will not play as an album\n");
            worst = Worst(worst, kExitNotAlbum);
            continue;
        }
        if (json) {
            list.Add(FormatJson(report, path));
        } else {
            // From the second operand on, a blank line precedes the report.
            out.Out((i ? "\n" : "") +
                    (args.Has("verbose") ? FormatText(report, path) : FormatListing(report, path)));
        }
    }
    return worst;
}

int RunCheck(const ParsedArgs& args, Output& out) {
    bool json = args.Has("json");
    int worst = kExitOk;
    JsonList list(out, args.operands.size());
    for (size_t i = 0; i < args.operands.size(); ++i) {
        const std::string& path = args.operands[i];
        std::unique_ptr<IByteSource> file = Open(path, out);
        if (!file) {
            worst = Worst(worst, kExitCannotRead);
            continue;
        }
        CheckResult result = CheckAlbum(*file);
        // Not being an album outweighs the problems found: such a file gives kExitNotAlbum whether
        // problems is empty or not.
        int code = !result.album             ? kExitNotAlbum
                   : result.problems.empty() ? kExitOk
                                             : kExitWarnings;
        worst = Worst(worst, code);
        if (json) {
            list.Add(FormatCheckJson(result, path, code));
            continue;
        }
        std::string text = args.operands.size() > 1 ? path + ":\n" : "";
        for (const std::string& problem : result.problems) {
            text += "warning: " + problem + "\n";
        }
        text += result.verdict + "\n";
        out.Out((i ? "\n" : "") + text);
    }
    return worst;
}
