#include "AlbumCheck.h"

#include "ZipReader.h"
#include "album/AlbumLoader.h"
#include "album/BoundedReader.h"
#include "album/LocalHeaderWalk.h"
#include "album/MemberName.h"
#include "album/MpegHeader.h"
#include "album/PictureChoice.h"
#include "album/ReadAheadByteSource.h"
#include "album/TrackInfo.h"

namespace {

constexpr size_t kNamesShown = 3;
const char kFix[] = "; mend with mvl-album fix";

std::string Quoted(const std::string& cp932) {
    return "\"" + Cp932ToUtf8(cp932.data(), cp932.size()) + "\"";
}

// "a", "a and b", "a, b, c and 2 more".
std::string List(const std::vector<std::string>& items) {
    std::string text;
    size_t shown = items.size() > kNamesShown + 1 ? kNamesShown : items.size();
    for (size_t i = 0; i < shown; ++i) {
        text += (i == 0 ? "" : i + 1 == shown && shown == items.size() ? " and " : ", ") + items[i];
    }
    if (shown < items.size()) {
        text += " and " + std::to_string(items.size() - shown) + " more";
    }
    return text;
}

std::string Counted(size_t n, size_t total, const char* what) {
    return std::to_string(n) + " of " + std::to_string(total) + " " + what;
}

// The member name ends in ".mp3" byte for byte (ASCII case ignored), as a
// person reading the listing sees it.
bool EndsInMp3(const std::string& name) {
    if (name.size() < 4) {
        return false;
    }
    std::string tail = name.substr(name.size() - 4);
    for (char& c : tail) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return tail == ".mp3";
}

// What the central directory knows: every MP3 member with its header's
// position, also those the plug-in's walk never reaches.
struct Directory {
    bool read = false;
    std::vector<uint32_t> mp3Headers;
    size_t MissingFrom(uint32_t headerOffset) const {
        size_t n = 0;
        for (uint32_t at : mp3Headers) {
            n += at >= headerOffset ? 1 : 0;
        }
        return n;
    }
};

Directory ReadDirectory(IByteSource& file) {
    Directory d;
    std::vector<ZipEntry> entries;
    d.read = ReadZipDirectory(file, entries) == ZipReadResult::Ok;
    for (const ZipEntry& e : entries) {
        if (EndsInMp3(e.name)) {
            d.mp3Headers.push_back(e.headerOffset);
        }
    }
    return d;
}

// The header walk as the loader does it, but not stopped at 256 headers, so
// that what the plug-in misses can be told.
void CheckHeaders(IByteSource& file, std::vector<std::string>& problems) {
    const CodePage& cp = CodePage932();
    Directory directory = ReadDirectory(file);
    std::vector<std::string> compressed, unreadable;
    std::string compressedPicture, stop, remedy;
    uint32_t stopAt = 0;
    size_t walked = 0;
    int method = 8;
    bool cutOff = false;
    std::string cutOffName;
    LocalHeaderWalk walk(file);
    LocalHeader h;
    while (walk.Next(h)) {
        // Named as the plug-in names the member.
        const std::string name = MemberName(h, cp);
        if (walk.Count() == kMaxLocalHeaders + 1) {
            stop = "more than 256 headers: members from " + Quoted(name) + " on are not read";
            remedy = "; an album holds at most 255 tracks and its cover";
            stopAt = h.headerOffset;
            break;
        }
        // A name that reads as ".mp3" either way is one a person takes for a track.
        bool looksMp3 = EndsInMp3(h.name) || EndsInMp3(name);
        walked += looksMp3 ? 1 : 0;
        if (h.method != 0 && looksMp3) {
            compressed.push_back(Quoted(name));
            method = h.method;
        } else if (looksMp3 && !IsMp3MemberName(name.c_str(), cp)) {
            unreadable.push_back(Quoted(name));
        }
        if (h.method != 0 && IsPictureName(name.c_str(), cp) && compressedPicture.empty()) {
            compressedPicture = Quoted(name);
        }
        if (h.flags & 0x08) {
            stop = "member " + Quoted(name) + " uses a data descriptor: the walk stops there";
            remedy = kFix;
            // The member itself is read, with the size its local header gives.
            stopAt = h.headerOffset + 1;
            break;
        }
        if (h.dataPastEnd) {
            cutOff = true;
            cutOffName = Quoted(name);
        }
    }
    if (stop.empty() && walk.End() == WalkEnd::NameTooLong) {
        stop = "a member name of 260 bytes or more ends the walk; members read before it: " +
               std::to_string(walk.Count());
        remedy = "; give the member a shorter name";
        stopAt = 0xFFFFFFFFu; // the header's offset is not known here
    }
    size_t total = directory.read ? directory.mp3Headers.size() : walked;
    if (total < walked) {
        total = walked;
    }
    if (!compressed.empty()) {
        bool one = compressed.size() == 1;
        problems.push_back(Counted(compressed.size(), total, "MP3 members will be missing: ") +
                           (one ? "MP3 member " : "MP3 members ") + List(compressed) +
                           (one ? " is" : " are") + " stored compressed (method " +
                           std::to_string(method) +
                           "): " + (one ? "it is no track" : "they are no tracks") + kFix);
    }
    if (!unreadable.empty()) {
        bool one = unreadable.size() == 1;
        problems.push_back(Counted(unreadable.size(), total, "MP3 members will be missing: ") +
                           "read in code page 932, the name" + (one ? " of " : "s of ") +
                           List(unreadable) + (one ? " does" : " do") +
                           " not end in \".mp3\" (UTF-8 names?)" + kFix);
    }
    if (!compressedPicture.empty()) {
        problems.push_back("the cover will not show: picture " + compressedPicture +
                           " is stored compressed: the cover export will not find it" + kFix);
    }
    if (!stop.empty()) {
        std::string missing = "the MP3 members behind it will be missing: ";
        if (directory.read && stopAt != 0xFFFFFFFFu) {
            missing =
                Counted(directory.MissingFrom(stopAt), total, "MP3 members will be missing: ");
        } else if (directory.read) {
            missing = Counted(total > walked ? total - walked : 0, total,
                              "MP3 members will be missing: ");
        }
        problems.push_back(missing + stop + remedy);
    }
    if (cutOff) {
        problems.push_back("the archive is cut off: member " + cutOffName +
                           " runs past the end of the file; copy or make it again");
    }
}

// Frames looked at behind the first: VBR encoders change the rate within
// the first second or so.
constexpr int kSampledFrames = 64;

// The first rate other than rate among the frames that follow each other
// from member byte at on (up to kSampledFrames of them, ending at the first
// bytes that are no frame header); 0 when they all have it.
int OtherBitrate(IByteSource& file, uint32_t offset, uint32_t size, uint32_t at, int rate) {
    BoundedReader member(file, offset, size);
    for (int i = 0; i < kSampledFrames && at < size; ++i) {
        member.Seek(at);
        unsigned char h[4];
        if (!member.Read(h, sizeof h)) {
            break;
        }
        MpegHeader frame = MpegHeader::Parse(h);
        if (!frame.IsValid()) {
            break;
        }
        if (frame.bitrate != rate) {
            return frame.bitrate;
        }
        at += frame.FrameLength();
    }
    return 0;
}

} // namespace

// The first frame of a track, where the analysis reads its header.
bool CheckTrackMember(IByteSource& file, uint32_t offset, uint32_t size, const std::string& name,
                      std::vector<TrackProblem>& problems) {
    TrackInfo info;
    info.Analyse(file, offset, size, CodePage932());
    return CheckAnalysedTrack(file, info, offset, size, name, problems);
}

bool CheckAnalysedTrack(IByteSource& file, const TrackInfo& info, uint32_t offset, uint32_t size,
                        const std::string& name, std::vector<TrackProblem>& problems) {
    BoundedReader member(file, offset, size);
    member.Seek(info.audioOffset);
    unsigned char h[4];
    MpegHeader header;
    if (member.Read(h, sizeof h)) {
        header = MpegHeader::Parse(h);
    }
    if (!header.IsValid()) {
        problems.push_back({TrackProblemKind::NoFrameHeader,
                            "track " + Quoted(name) +
                                ": no valid MPEG audio header at member byte " +
                                std::to_string(info.audioOffset) + ": its length shows as " +
                                std::to_string(info.duration / 1000) + " s"});
        return false;
    }
    if (info.durationSource == DurationSource::FrameCount) {
        return true; // exact, whatever the frames' rates
    }
    // Timed by an estimate: right only while every frame has the rate it
    // was estimated with. The header frame of a block without a count is
    // no audio frame, and its rate was not used.
    uint32_t at = info.audioOffset + (info.vbrHeader.Found() ? header.FrameLength() : 0);
    int other = OtherBitrate(file, offset, size, at, info.bitrate);
    if (other) {
        problems.push_back({TrackProblemKind::Vbr,
                            "track " + Quoted(name) + " changes its bit rate (" +
                                std::to_string(info.bitrate) + " and " + std::to_string(other) +
                                " kbit/s) but carries no frame count: its length and every "
                                "later track's start will be off"});
    }
    return true;
}

std::vector<std::string> TrackProblemLines(const std::vector<TrackProblem>& problems,
                                           int trackCount,
                                           const std::map<int, int>& tracksPerRate) {
    struct Kind {
        TrackProblemKind kind;
        const char* effect;
        const char* remedy;
    };
    static const Kind kKinds[] = {
        {TrackProblemKind::NoFrameHeader, "tracks will show a wrong time and may not play: ",
         "; such a file is damaged or no MP3: encode it again"},
        {TrackProblemKind::Vbr, "tracks will show a wrong time: ",
         "; re-encode at a constant bit rate, or let the encoder write its Xing header "
         "(lame without -t)"},
    };
    std::vector<std::string> lines;
    for (const Kind& k : kKinds) {
        std::vector<std::string> details;
        for (const TrackProblem& p : problems) {
            if (p.kind == k.kind) {
                details.push_back(p.detail);
            }
        }
        if (details.empty()) {
            continue;
        }
        std::string joined;
        size_t shown = details.size() > kNamesShown + 1 ? kNamesShown : details.size();
        for (size_t i = 0; i < shown; ++i) {
            joined += (i ? "; " : "") + details[i];
        }
        if (shown < details.size()) {
            joined += "; and " + std::to_string(details.size() - shown) + " more";
        }
        lines.push_back(Counted(details.size(), static_cast<size_t>(trackCount), k.effect) +
                        joined + k.remedy);
    }
    if (tracksPerRate.size() > 1) {
        std::string counts;
        for (const auto& rate : tracksPerRate) {
            counts += (counts.empty() ? "" : ", ") + std::to_string(rate.first) +
                      " Hz: " + std::to_string(rate.second) +
                      (rate.second == 1 ? " track" : " tracks");
        }
        lines.push_back("the tracks have " + std::to_string(tracksPerRate.size()) +
                        " sampling rates (" + counts +
                        "): the player may gap or click where the rate changes, and the times "
                        "of the later tracks drift; encode them at one rate (lame --resample "
                        "44.1)");
    }
    return lines;
}

CheckResult CheckAlbum(IByteSource& archive) {
    // The header walk, the load and the track checks all read small pieces:
    // one read-ahead cache serves them.
    ReadAheadByteSource file(archive);
    CheckResult result;
    if (!BeginsWithLocalHeader(file)) {
        result.verdict = "not a ZIP archive: it will not play as an album";
        return result;
    }
    CheckHeaders(file, result.problems);

    // Each track is checked as the load analyses it: the album is read once.
    struct TrackChecks : AlbumLoadObserver {
        void OnTrack(IByteSource& source, const TrackEntry& t, const TrackInfo& info) override {
            if (CheckAnalysedTrack(source, info, t.entry->offset, t.entry->size, t.entry->name,
                                   problems)) {
                ++rates[t.sampleRate];
            }
        }
        std::vector<TrackProblem> problems;
        std::map<int, int> rates;
    } checks;
    CArchiveIndex index;
    CTrackList tracks;
    result.album = LoadAlbum(file, index, tracks, CodePage932(), checks) == 1;
    if (!result.album) {
        result.verdict = "no stored MP3 member: it will not play as an album";
        return result;
    }
    const std::vector<TrackProblem>& problems = checks.problems;
    const std::map<int, int>& rates = checks.rates;
    int count = tracks.GetCount();
    result.tracks = count;
    for (const std::string& line : TrackProblemLines(problems, count, rates)) {
        result.problems.push_back(line);
    }
    result.verdict = "album of " + std::to_string(count) + (count == 1 ? " track, " : " tracks, ") +
                     std::to_string(tracks.GetTotalTime() / 1000) + " s";
    return result;
}
