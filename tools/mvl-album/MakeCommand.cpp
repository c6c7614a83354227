// `mvl-album make`: an album archive from a folder of MP3 files.
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "AlbumCheck.h"
#include "AlbumWriter.h"
#include "CommandSupport.h"
#include "Commands.h"
#include "ExitCodes.h"
#include "NameEncoding.h"
#include "NaturalOrder.h"
#include "PictureFile.h"
#include "ToolFiles.h"
#include "TrackOrder.h"
#include "album/CodePage.h"
#include "album/TrackInfo.h"

namespace {

// The plug-in reads 256 local headers: 255 tracks leave one for the cover.
constexpr size_t kMaxTracks = 255;

// Owns the open file for as long as RunMake works. StoredBytes keeps a reference to *file and
// copies nothing, so the tracks must outlive the last pass over the members.
struct SourceTrack {
    std::string path;
    std::string name; // base name, UTF-8
    std::unique_ptr<IByteSource> file;
    uint32_t size = 0;
    TrackNumbers numbers;
    std::string title; // from the tags, code page 932
    int sampleRate = 0;
};

// An empty folder marks the case where files were given; RunMake then has no name to derive the
// archive's from and asks for -o.
struct Inputs {
    std::string folder; // the folder given, or empty
    std::vector<std::string> tracks;
    std::string cover;                  // a picture found in the folder
    std::vector<std::string> pngCovers; // cover pictures the export cannot show
};

bool IsMp3Name(const std::string& name) {
    return LowerExtension(name) == "mp3";
}

// cover.*, folder.*, front.*, in that order of preference.
int CoverRank(const std::string& name) {
    // Only ASCII letters are folded, so "Cover.JPG" and "FOLDER.bmp" match while "cover2.jpg" does
    // not. The result is the index in kStems, lower being better, or -1 for any other name.
    std::string stem = Stem(name);
    for (char& c : stem) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    static const char* const kStems[] = {"cover", "folder", "front"};
    for (int i = 0; i < 3; ++i) {
        if (stem == kStems[i]) {
            return i;
        }
    }
    return -1;
}

// Expands a single folder, or takes the operands as files and stops at the first that is a folder,
// missing or not named .mp3. With files, no cover is looked for beside them.
int GatherInputs(const ParsedArgs& args, Inputs& in, Output& out) {
    const std::vector<std::string>& operands = args.operands;
    if (operands.size() == 1 && KindOf(operands[0]) == PathKind::Folder) {
        in.folder = operands[0];
        std::vector<std::string> names;
        std::string reason;
        if (!ListFolder(in.folder, names, reason)) {
            out.Err("mvl-album: " + in.folder + ": " + reason + "\n");
            return kExitCannotRead;
        }
        // The sort makes the result independent of the order in which the folder is listed. It
        // also settles ties between covers, since the first of equal rank is kept.
        std::sort(names.begin(), names.end(), NaturalLess);
        // 3 is one past the worst rank, so the first usable picture is taken. With folder.jpg (1)
        // and front.bmp (2), folder.jpg sets best to 1 and front.bmp no longer beats it.
        int best = 3;
        for (const std::string& name : names) {
            if (IsMp3Name(name)) {
                in.tracks.push_back(JoinPath(in.folder, name));
                continue;
            }
            int rank = CoverRank(name);
            PictureKind kind = PictureKindOfName(name);
            if (rank < 0) {
                continue;
            }
            // A PNG does not compete for the cover. Its name is kept for the warning in
            // ChooseCover, which appears when no other cover was chosen.
            if (kind == PictureKind::Png) {
                in.pngCovers.push_back(name);
            } else if ((kind == PictureKind::Jpeg || kind == PictureKind::Bmp) && rank < best) {
                best = rank;
                in.cover = JoinPath(in.folder, name);
            }
        }
        return kExitOk;
    }
    for (const std::string& path : operands) {
        PathKind kind = KindOf(path);
        if (kind == PathKind::Folder) {
            out.Err("mvl-album: make takes one folder or MP3 files, not both\n");
            return kExitUsage;
        }
        if (kind == PathKind::Missing) {
            out.Err("mvl-album: " + path + ": No such file or directory\n");
            return kExitCannotRead;
        }
        if (!IsMp3Name(path)) {
            out.Err("mvl-album: " + path + " is no MP3 file (its name does not end in .mp3)\n");
            return kExitNotAlbum;
        }
        in.tracks.push_back(path);
    }
    return kExitOk;
}

// Fills t from one file and leaves it open, because the checks, the digest and the writing all
// read through it later.
int OpenTrack(const std::string& path, SourceTrack& t, Output& out) {
    t.path = path;
    t.name = BaseName(path);
    std::string reason;
    uint64_t length = 0;
    t.file = OpenInput(path, reason);
    // The length is asked for only once the file is open; whichever call fails has put its reason
    // in the shared string.
    if (!t.file || !InputLength(path, length, reason)) {
        out.Err("mvl-album: " + path + ": " + reason + "\n");
        return kExitCannotRead;
    }
    // Checked before the cast below, which would otherwise cut the length to its low 32 bits. A
    // file of 0xFFFFFFFF bytes still passes; one byte more is refused.
    if (length > 0xFFFFFFFFull) {
        out.Err("mvl-album: " + path +
                " has 4 GiB or more: a ZIP member without ZIP64 holds less\n");
        return kExitNotAlbum;
    }
    t.size = static_cast<uint32_t>(length);
    t.numbers = ReadTrackNumbers(*t.file, 0, t.size);
    TrackInfo info;
    info.Analyse(*t.file, 0, t.size, CodePage932());
    t.title = info.GetTitle();
    t.sampleRate = info.sampleRate;
    return kExitOk;
}

// The cover: --cover, else the one found in the folder. Returns an exit code.
int ChooseCover(const ParsedArgs& args, const Inputs& in, std::unique_ptr<IByteSource>& file,
                PictureKind& kind, std::string& path, Output& out) {
    // An explicit --cover replaces the picture from the folder, and with it the PNG warnings
    // below.
    path = args.Has("cover") ? args.Value("cover") : in.cover;
    if (path.empty()) {
        for (const std::string& png : in.pngCovers) {
            out.Out("warning: " + png +
                    " is a PNG: the plug-in's picture export shows JPEG and BMP only, so the "
                    "album has no cover; convert it (convert " +
                    png +
                    " cover.jpg) or give "
                    "--cover\n");
        }
        // kExitWarnings with a null file is no failure here: RunMake goes on without a cover and
        // returns the warning code at the end.
        return in.pngCovers.empty() ? kExitOk : kExitWarnings;
    }
    std::string reason;
    file = OpenInput(path, reason);
    if (!file) {
        out.Err("mvl-album: " + path + ": " + reason + "\n");
        return kExitCannotRead;
    }
    uint64_t length = 0;
    if (!InputLength(path, length, reason)) {
        out.Err("mvl-album: " + path + ": " + reason + "\n");
        return kExitCannotRead;
    }
    if (length > 0xFFFFFFFFull) {
        out.Err("mvl-album: " + path + " has 4 GiB or more: no cover of an album\n");
        return kExitNotAlbum;
    }
    // The folder search went by file name; this goes by content. A PNG named cover.jpg gets
    // through GatherInputs and is refused here.
    kind = SniffPicture(*file);
    if (kind == PictureKind::Png) {
        out.Err("mvl-album: " + path +
                " is a PNG: the plug-in's picture export shows JPEG and BMP only; convert it "
                "(convert " +
                BaseName(path) + " cover.jpg)\n");
        return kExitNotAlbum;
    }
    if (kind != PictureKind::Jpeg && kind != PictureKind::Bmp) {
        out.Err("mvl-album: " + path + " is neither a JPEG nor a BMP picture\n");
        return kExitNotAlbum;
    }
    return kExitOk;
}

std::string Plural(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

int RunMake(const ParsedArgs& args, Output& out) {
    int codePage = kDefaultCodePage;
    if (!CodePageOption(args, codePage, out)) {
        return kExitUsage;
    }
    Inputs in;
    int status = GatherInputs(args, in, out);
    if (status != kExitOk) {
        return status;
    }
    // Without -o the archive lands beside the folder and takes its name: "Music/Album/" gives
    // "Music/Album.zip". The separator has to go first, or the name would be just ".zip" inside
    // the folder.
    std::string target = args.Value("output");
    if (target.empty()) {
        if (in.folder.empty()) {
            out.Err("mvl-album: give the archive's name with -o when making it of files\n");
            return kExitUsage;
        }
        target = WithoutTrailingSeparator(in.folder) + ".zip";
    }
    // An unsuitable target is reported before the tracks are opened and analysed.
    if ((status = CheckTarget(target, args.Has("force"), out)) != kExitOk) {
        return status;
    }
    if (in.tracks.empty()) {
        out.Err("mvl-album: " + in.folder + " holds no MP3 file\n");
        return kExitNotAlbum;
    }
    if (in.tracks.size() > kMaxTracks) {
        out.Err("mvl-album: " + Plural(in.tracks.size(), "track", "tracks") +
                ": the plug-in reads 256 members, so an album holds at most " +
                std::to_string(kMaxTracks) + " tracks and its cover\n");
        return kExitNotAlbum;
    }

    std::vector<SourceTrack> tracks(in.tracks.size());
    std::vector<OrderKey> keys;
    for (size_t i = 0; i < tracks.size(); ++i) {
        if ((status = OpenTrack(in.tracks[i], tracks[i], out)) != kExitOk) {
            return status;
        }
        keys.push_back({tracks[i].name, tracks[i].numbers});
    }
    OrderBasis basis;
    // order[k] is the index in tracks of the track at place k. From here on k is the place in the
    // album, and tracks itself is not rearranged.
    std::vector<size_t> order = AlbumOrder(keys, basis);
    out.Out(basis == OrderBasis::Tags
                ? "Tracks in the order of their tags' disc and track numbers:\n"
                : "Tracks in the natural order of their names (not every track has its own "
                  "track number in its tags):\n");

    std::vector<PlannedMember> members;
    std::set<std::string> printed;
    std::set<std::string> usedNames;
    std::map<int, int> rates;
    // A track without a usable name does not stop the loop, so one run reports all of them.
    bool named = true;
    for (size_t k = 0; k < order.size(); ++k) {
        SourceTrack& t = tracks[order[k]];
        std::string number = std::to_string(k + 1) + ".";
        // Pads the number to four columns: "1." gets two spaces, "12." one and "255." none.
        out.Out((number.size() < 4 ? std::string(4 - number.size(), ' ') : "") + number + " " +
                t.name + "\n");
        PlannedMember m;
        m.label = t.path;
        if (!TrackMemberName(t.name, t.path, t.title, static_cast<int>(k + 1), codePage,
                             args.Has("rename"), m.name, out)) {
            named = false;
            continue;
        }
        // Works on the encoded bytes, after renaming, because two different source names can end
        // up as the same member name. DecodeName turns the result back to UTF-8 for the note.
        std::string unique = UniqueMemberName(m.name, usedNames);
        if (unique != m.name) {
            out.Out("note: " + t.path + ": another track has its name; stored as \"" +
                    DecodeName(unique, codePage) + "\"\n");
            m.name = unique;
        }
        m.data = StoredBytes(*t.file, 0, t.size);
        members.push_back(std::move(m));
    }
    // Must come before the loops below. After a skipped track, members would be shorter than
    // order, and members[k] would no longer belong to tracks[order[k]].
    if (!named) {
        return kExitNotAlbum;
    }

    std::unique_ptr<IByteSource> coverFile;
    PictureKind coverKind = PictureKind::None;
    std::string coverPath;
    int coverStatus = ChooseCover(args, in, coverFile, coverKind, coverPath, out);
    if (coverStatus != kExitOk && coverStatus != kExitWarnings) {
        return coverStatus;
    }
    // Appended after the tracks, so the first order.size() members are the tracks and the count
    // given to WriteAlbumArchive leaves the cover out.
    if (coverFile) {
        out.Out("Cover: " + coverPath + ", stored last as " + CoverMemberName(coverKind) + "\n");
        PlannedMember m;
        m.label = coverPath;
        m.name = CoverMemberName(coverKind);
        m.data = StoredBytes(*coverFile, 0, coverFile->Size());
        members.push_back(std::move(m));
    }

    // Every track as the plug-in will analyse it, before anything is written.
    std::vector<TrackProblem> problems;
    for (size_t k = 0; k < order.size(); ++k) {
        SourceTrack& t = tracks[order[k]];
        if (CheckTrackMember(*t.file, 0, t.size, members[k].name, problems)) {
            // Counts tracks per sample rate, leaving out those for which CheckTrackMember returns
            // false. Ten tracks at 44100 and one at 48000 give two entries, 10 and 1.
            ++rates[t.sampleRate];
        }
    }
    PrintProblems(TrackProblemLines(problems, static_cast<int>(order.size()), rates), printed, out);

    // Reads each member through once for its CRC-32 and length. A source that fails here ends the
    // run before WriteAlbumArchive is called.
    for (PlannedMember& m : members) {
        std::string reason;
        if (!Digest(*m.data, m.digest, reason)) {
            out.Err("mvl-album: " + m.label + ": " + reason + "\n");
            return kExitCannotRead;
        }
    }
    status = WriteAlbumArchive(members, static_cast<int>(order.size()), target, args.Has("force"),
                               printed, out);
    // The cover warning raises a clean result only; a failure or warning from the writer keeps its
    // own code.
    if (status == kExitOk && coverStatus == kExitWarnings) {
        status = kExitWarnings;
    }
    return status;
}
