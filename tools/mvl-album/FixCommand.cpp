// `mvl-album fix`: any ZIP archive rewritten so that it plays as an album.
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>

#include "AlbumCheck.h"
#include "AlbumWriter.h"
#include "CommandSupport.h"
#include "Commands.h"
#include "ExitCodes.h"
#include "MemberCapture.h"
#include "NameEncoding.h"
#include "PictureFile.h"
#include "ToolFiles.h"
#include "TrackOrder.h"
#include "Utf8.h"
#include "ZipReader.h"
#include "album/CodePage.h"
#include "album/LocalHeaderWalk.h"
#include "album/MemberName.h"
#include "album/TrackInfo.h"
#include "album/TrackList.h"

namespace {

constexpr size_t kMaxTracks = 255;
// The beginning of a track kept for its analysis: its ID3v2 tag (covers
// included, as taggers write them) and its first frames.
constexpr uint32_t kAnalysedBytes = 4u << 20;

// The name of a member as the plug-in takes it (album/MemberName.h): the
// UTF-8 name of a Unicode path field, else the stored name, which is UTF-8
// with flag bit 11 or when it is well-formed UTF-8 (as Info-ZIP stores names
// on Linux). fix converts UTF-8 names itself, so that a character the code
// page lacks can be named. True when the name is UTF-8.
bool SourceName(const ZipEntry& e, std::string& name) {
    for (const std::string* extra : {&e.extra, &e.localExtra}) {
        name = UnicodePathName(*extra, e.name);
        if (!name.empty() && IsValidUtf8(name)) {
            return true;
        }
    }
    name = e.name;
    if (e.Utf8Name()) {
        return IsValidUtf8(e.name);
    }
    return MemberName(e.name, e.flags, std::string(), CodePage932()) != e.name;
}

// The part of a stored name behind its folders. In code page 932 bytes a
// backslash may be the second byte of a character, so it is searched
// character by character.
std::string WithoutFolders(const std::string& name, bool utf8) {
    const char* text = name.c_str();
    const char* slash = std::strrchr(text, '/');
    const char* back = utf8 ? std::strrchr(text, '\\') : FindLastChar(text, '\\', CodePage932());
    const char* last = slash > back ? slash : back;
    return last ? std::string(last + 1) : name;
}

struct FixMember {
    const ZipEntry* entry;
    std::string utf8Name; // behind its folders, for messages and conversion
    std::string rawName;  // behind its folders, as stored
    bool utf8 = false;
    bool folders = false; // the stored name had folders
    std::unique_ptr<MemberData> data;
    MemberDigest digest;
    // A track's analysis, made from the first pass; the bytes it was made
    // of are not kept, so one member's beginning is held at a time.
    std::string storedName; // in the album's code page
    bool named = false;
    TrackNumbers numbers;
    int sampleRate = 0;
    bool validHeader = false;
    std::vector<TrackProblem> problems;
};

std::string DefaultOutput(const std::string& in) {
    std::string base = BaseName(in);
    std::string stem = LowerExtension(base) == "zip" ? Stem(base) : base;
    return FolderOf(in) + stem + "-album.zip";
}

// The member's bytes as they will be stored, or null after a message.
std::unique_ptr<MemberData> OpenMember(IByteSource& file, const ZipEntry& e,
                                       const std::string& label, Output& out) {
    std::string problem;
    if (e.Encrypted()) {
        problem = "it is encrypted";
    } else if (e.zip64) {
        problem = "its sizes are kept in a ZIP64 record (4 GiB or more)";
    } else if (!e.localHeaderOk) {
        problem = "its local header is missing or runs past the end of the file";
    } else if (e.method == 0) {
        return StoredBytes(file, e.dataOffset, e.compressedSize);
    } else if (e.method == 8) {
        return DeflatedBytes(file, e.dataOffset, e.compressedSize, e.size);
    } else {
        problem = "its compression method " + std::to_string(e.method) + " is not supported";
    }
    out.Err("mvl-album: " + label + ": " + problem + "\n");
    return nullptr;
}

// First pass: CRC, length and the parts the analysis reads, checked against
// the central directory.
bool DigestMember(FixMember& m, MemberCapture& capture, const std::string& label, Output& out) {
    ChunkSink keep = capture.Sink();
    std::string reason;
    m.digest = MemberDigest();
    bool ok = m.data->Stream(
        [&](const unsigned char* p, size_t n) {
            m.digest.crc = Crc32Update(m.digest.crc, p, n);
            m.digest.length += n;
            return keep(p, n);
        },
        reason);
    if (!ok) {
        out.Err("mvl-album: " + label + ": " + reason + "\n");
        return false;
    }
    if (m.digest.crc != m.entry->crc || m.digest.length != m.entry->size) {
        char numbers[64];
        std::snprintf(numbers, sizeof numbers,
                      "CRC-32 %08x over %llu bytes, the archive says "
                      "%08x over %u",
                      m.digest.crc, static_cast<unsigned long long>(m.digest.length), m.entry->crc,
                      m.entry->size);
        out.Err("mvl-album: " + label + " is damaged: " + numbers + "\n");
        return false;
    }
    return true;
}

bool HasHighByte(const std::string& s) {
    for (unsigned char c : s) {
        if (c >= 0x80) {
            return true;
        }
    }
    return false;
}

std::string Changes(const FixMember& m) {
    std::vector<std::string> what;
    const ZipEntry& e = *m.entry;
    if (e.method == 8) {
        what.push_back("inflated");
    }
    if (m.utf8 && HasHighByte(m.rawName)) {
        what.push_back("name converted from UTF-8");
    }
    if (m.folders) {
        what.push_back("folder dropped from the name");
    }
    if (e.DataDescriptor()) {
        what.push_back("data descriptor dropped");
    }
    if (e.extraLength > 0) {
        what.push_back("extra field dropped");
    }
    std::string text;
    for (const std::string& w : what) {
        text += (text.empty() ? "" : ", ") + w;
    }
    return text;
}

// Names the track and analyses it as the plug-in will, from what the first
// pass kept. number names a track whose name the code page cannot hold (with
// --rename) when its tags have no title.
void AnalyseTrack(FixMember& t, MemberCapture& capture, int number, int codePage, bool rename,
                  const std::string& label, Output& out) {
    TrackInfo info;
    info.Analyse(capture, 0, capture.Size(), CodePage932());
    // Code page 932 bytes are kept as they are when the plug-in reads them as
    // an MP3 member's name; everything else goes through the conversion.
    bool keep = !t.utf8 && codePage == kDefaultCodePage && HasHighByte(t.rawName) &&
                IsMp3MemberName(t.rawName.c_str(), CodePage932());
    if (!keep) {
        t.named = TrackMemberName(t.utf8Name, label, info.GetTitle(), number, codePage, rename,
                                  t.storedName, out);
    } else {
        t.storedName = t.rawName; // code page 932 bytes already
        t.named = true;
    }
    t.numbers = ReadTrackNumbers(capture, 0, capture.Size());
    t.sampleRate = info.sampleRate;
    t.validHeader = CheckTrackMember(capture, 0, capture.Size(), t.storedName, t.problems);
}

} // namespace

int RunFix(const ParsedArgs& args, Output& out) {
    if (args.operands.size() != 1) {
        out.Err("mvl-album: fix takes one archive\n");
        return kExitUsage;
    }
    int codePage = kDefaultCodePage;
    if (!CodePageOption(args, codePage, out)) {
        return kExitUsage;
    }
    const std::string& inPath = args.operands[0];
    std::string reason;
    std::unique_ptr<IByteSource> file = OpenInput(inPath, reason);
    if (!file) {
        out.Err("mvl-album: " + inPath + ": " + reason + "\n");
        return kExitCannotRead;
    }
    std::vector<ZipEntry> entries;
    ZipReadResult read = ReadZipDirectory(*file, entries);
    if (read != ZipReadResult::Ok) {
        out.Err("mvl-album: " + inPath +
                (read == ZipReadResult::Damaged ? ": its central directory is damaged"
                 : BeginsWithLocalHeader(*file) ? ": it has no central directory (cut off?)"
                                                : " is not a ZIP archive") +
                "\n");
        return kExitNotAlbum;
    }
    std::string target = args.Has("output") ? args.Value("output") : DefaultOutput(inPath);
    if (int status = CheckTarget(target, args.Has("force"), out)) {
        return status;
    }

    std::vector<FixMember> tracks;
    std::unique_ptr<FixMember> picture;
    for (const ZipEntry& e : entries) {
        if (e.IsFolder()) {
            continue;
        }
        FixMember m;
        m.entry = &e;
        std::string name;
        m.utf8 = SourceName(e, name);
        m.rawName = WithoutFolders(name, m.utf8);
        m.utf8Name = m.utf8 ? m.rawName : DecodeName(m.rawName, kDefaultCodePage);
        m.folders = m.rawName != name;
        std::string label = inPath + ": \"" + (m.utf8 ? name : DecodeName(name, 932)) + "\"";
        PictureKind kind = PictureKindOfName(m.rawName);
        bool isTrack = LowerExtension(m.rawName) == "mp3";
        bool isPicture = !picture && (kind == PictureKind::Jpeg || kind == PictureKind::Bmp);
        if (!isTrack && !isPicture) {
            out.Out("note: dropped \"" + m.utf8Name + "\": " +
                    (kind == PictureKind::None ? "neither audio nor the picture"
                                               : "the album keeps one JPEG or BMP picture") +
                    "\n");
            continue;
        }
        m.data = OpenMember(*file, e, label, out);
        MemberCapture capture(isTrack ? kAnalysedBytes : 0);
        if (!m.data || !DigestMember(m, capture, label, out)) {
            return kExitNotAlbum;
        }
        if (isTrack) {
            AnalyseTrack(m, capture, static_cast<int>(tracks.size() + 1), codePage,
                         args.Has("rename"), inPath + ": \"" + m.utf8Name + "\"", out);
            tracks.push_back(std::move(m));
        } else {
            picture = std::make_unique<FixMember>(std::move(m));
        }
    }
    if (tracks.empty()) {
        out.Err("mvl-album: " + inPath + " holds no MP3 member: no album can be made of it\n");
        return kExitNotAlbum;
    }
    if (tracks.size() > kMaxTracks) {
        out.Err("mvl-album: " + inPath + " holds " + std::to_string(tracks.size()) +
                " MP3 members: the plug-in reads 256 members, so an album holds at most 255 "
                "tracks and its cover\n");
        return kExitNotAlbum;
    }

    std::vector<size_t> order(tracks.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::vector<OrderKey> keys;
    for (const FixMember& t : tracks) {
        keys.push_back({t.utf8Name, t.numbers});
    }
    OrderBasis basis;
    std::vector<size_t> albumOrder = AlbumOrder(keys, basis);
    const char* basisText = basis == OrderBasis::Tags
                                ? "the order of their tags' disc and track numbers"
                                : "the natural order of their names";
    if (args.Has("sort")) {
        order = albumOrder;
        out.Out(std::string("Tracks in ") + basisText +
                (basis == OrderBasis::Tags
                     ? ":\n"
                     : " (not every track has its own track number in its tags):\n"));
    } else {
        out.Out("Tracks in archive order:\n");
        if (albumOrder != order) {
            out.Out(std::string("note: --sort puts them in ") + basisText + "\n");
        }
    }

    std::vector<PlannedMember> members;
    std::set<std::string> printed;
    std::vector<TrackProblem> problems;
    std::set<std::string> usedNames;
    std::map<int, int> rates;
    bool named = true;
    for (size_t k = 0; k < order.size(); ++k) {
        FixMember& t = tracks[order[k]];
        std::string changes = Changes(t);
        std::string number = std::to_string(k + 1) + ".";
        out.Out((number.size() < 4 ? std::string(4 - number.size(), ' ') : "") + number + " " +
                t.utf8Name + (changes.empty() ? "" : " (" + changes + ")") + "\n");
        if (!t.named) {
            named = false;
            continue;
        }
        PlannedMember m;
        m.label = inPath + ": \"" + t.utf8Name + "\"";
        // Folders dropped from the names may leave two of one name.
        m.name = UniqueMemberName(t.storedName, usedNames);
        if (m.name != t.storedName) {
            out.Out("note: " + m.label + ": another track has its name; stored as \"" +
                    DecodeName(m.name, codePage) + "\"\n");
        }
        m.data = std::move(t.data);
        m.digest = t.digest;
        problems.insert(problems.end(), t.problems.begin(), t.problems.end());
        if (t.validHeader) {
            ++rates[t.sampleRate];
        }
        members.push_back(std::move(m));
    }
    if (!named) {
        return kExitNotAlbum;
    }
    if (picture) {
        PlannedMember m;
        m.label = inPath + ": \"" + picture->utf8Name + "\"";
        m.name = CoverMemberName(PictureKindOfName(picture->rawName));
        std::string changes = Changes(*picture);
        out.Out("Picture: " + picture->utf8Name + ", stored last as " + m.name +
                (changes.empty() ? "" : " (" + changes + ")") + "\n");
        m.data = std::move(picture->data);
        m.digest = picture->digest;
        members.push_back(std::move(m));
    }
    PrintProblems(TrackProblemLines(problems, static_cast<int>(order.size()), rates), printed, out);
    return WriteAlbumArchive(members, static_cast<int>(order.size()), target, args.Has("force"),
                             printed, out, &file);
}
