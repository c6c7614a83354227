/*
 * Writes an album archive so that the target appears only after the result has been checked.
 * WriteAlbumArchive streams the members into a temporary file, finishes the ZIP, reads it back
 * through CheckAlbum, and commits it over the target when every expected track is found. The set
 * called printed runs through it all: it silences repeated warnings and also decides the exit
 * code.
 */
#include "AlbumWriter.h"

#include "AlbumCheck.h"
#include "ExitCodes.h"
#include "StoredZipWriter.h"
#include "ToolFiles.h"

void PrintProblems(const std::vector<std::string>& problems, std::set<std::string>& printed,
                   Output& out) {
    for (const std::string& p : problems) {
        // insert reports false for a line already in the set, so a problem the caller announced
        // before writing is not repeated after the read-back.
        if (printed.insert(p).second) {
            out.Out("warning: " + p + "\n");
        }
    }
}

int CheckTarget(const std::string& target, bool force, Output& out) {
    PathKind existing = KindOf(target);
    if (existing == PathKind::Folder) {
        out.Err("mvl-album: " + target + ": Is a directory\n");
        return kExitCannotWrite;
    }
    if (existing != PathKind::Missing && !force) {
        out.Err("mvl-album: " + target + " exists; --force replaces it\n");
        return kExitCannotWrite;
    }
    return kExitOk;
}

int WriteAlbumArchive(std::vector<PlannedMember>& members, int tracks, const std::string& target,
                      bool force, std::set<std::string>& printed, Output& out,
                      std::unique_ptr<IByteSource>* input) {
    // Works as a test because kExitOk is 0; any other code goes straight back to the caller.
    if (int status = CheckTarget(target, force, out)) {
        return status;
    }
    std::string reason;
    AtomicOutput file;
    if (!file.Open(target, reason)) {
        out.Err("mvl-album: cannot write " + target + ": " + reason + "\n");
        return kExitCannotWrite;
    }
    StoredZipWriter zip(file);
    for (PlannedMember& m : members) {
        if (!zip.Add(m.name, m.digest, *m.data, reason)) {
            // Add copies from a member to the archive, so either end can fail: a failed write is
            // reported against the target (73), otherwise the member's own label is named (66).
            if (zip.WriteFailed()) {
                out.Err("mvl-album: cannot write " + target + ": " + reason + "\n");
                return kExitCannotWrite;
            }
            out.Err("mvl-album: " + m.label + ": " + reason + "\n");
            return kExitCannotRead;
        }
    }
    if (!zip.Finish(reason)) {
        out.Err("mvl-album: cannot write " + target + ": " + reason + "\n");
        return kExitCannotWrite;
    }
    // The archive as the plug-in will read it: the same check as `check`.
    CheckResult check;
    {
        // The inner block closes this reader before Commit puts the file in place.
        std::unique_ptr<IByteSource> written = OpenInput(file.TemporaryPath(), reason);
        if (!written) {
            out.Err("mvl-album: cannot read back " + file.TemporaryPath() + ": " + reason + "\n");
            return kExitCannotWrite;
        }
        check = CheckAlbum(*written);
    }
    if (!check.album || check.tracks != tracks) {
        PrintProblems(check.problems, printed, out);
        out.Err("mvl-album: the plug-in would not list every track of the archive (" +
                check.verdict + "); nothing written\n");
        return kExitNotAlbum;
    }
    PrintProblems(check.problems, printed, out);
    // The members have been streamed by now, so their source is no longer needed. The caller's
    // pointer is null from here on.
    if (input) {
        input->reset();
    }
    if (!file.Commit(force, reason)) {
        out.Err("mvl-album: cannot write " + target + ": " + reason + "\n");
        return kExitCannotWrite;
    }
    out.Out("wrote " + target + ": " + check.verdict + "\n");
    // Warnings the caller put into printed count too, so the code can be 1 even when the read-back
    // adds nothing.
    return printed.empty() ? kExitOk : kExitWarnings;
}
