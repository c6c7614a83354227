#include "AlbumCheck.h"

#include "album/AlbumLoader.h"
#include "album/BoundedReader.h"
#include "album/LocalHeaderWalk.h"
#include "album/MemberName.h"
#include "album/MpegHeader.h"
#include "album/PictureChoice.h"
#include "album/ReadAheadByteSource.h"

namespace {

std::string Quoted(const std::string& cp932) {
    return "\"" + Cp932ToUtf8(cp932.data(), cp932.size()) + "\"";
}

// The header walk as the loader does it, but not stopped at 256 headers, so
// that what the plug-in misses can be told.
void CheckHeaders(IByteSource& file, std::vector<std::string>& problems) {
    const CodePage& cp = CodePage932();
    LocalHeaderWalk walk(file);
    LocalHeader h;
    bool stopped = false; // the plug-in's walk ended before this header
    while (walk.Next(h)) {
        // Named as the plug-in names the member.
        const std::string name = MemberName(h, cp);
        if (walk.Count() == kMaxLocalHeaders + 1) {
            problems.push_back("more than 256 headers: members from " + Quoted(name) +
                               " on are not read");
            stopped = true;
        }
        if (stopped) {
            continue;
        }
        if (h.method != 0 && IsMp3MemberName(name.c_str(), cp)) {
            problems.push_back("MP3 member " + Quoted(name) + " is stored compressed (method " +
                               std::to_string(h.method) + "): it is no track");
        }
        if (h.method != 0 && IsPictureName(name.c_str(), cp)) {
            problems.push_back("picture " + Quoted(name) +
                               " is stored compressed: the cover export will not find it");
        }
        if (h.flags & 0x08) {
            problems.push_back("member " + Quoted(name) +
                               " uses a data descriptor: the walk stops there");
            stopped = true;
        }
        if (h.dataPastEnd) {
            problems.push_back("member " + Quoted(name) + " runs past the end of the file");
        }
    }
    if (!stopped && walk.End() == WalkEnd::NameTooLong) {
        problems.push_back("a member name of 260 bytes or more ends the walk; members read "
                           "before it: " +
                           std::to_string(walk.Count()));
    }
}

// Frames looked at behind the first: VBR encoders change the rate within
// the first second or so.
constexpr int kSampledFrames = 64;

// The first rate other than rate among the frames that follow each other
// from member byte at on (up to kSampledFrames of them, ending at the first
// bytes that are no frame header); 0 when they all have it.
int OtherBitrate(IByteSource& file, const ArchiveEntry& e, uint32_t at, int rate) {
    BoundedReader member(file, e.offset, e.size);
    for (int i = 0; i < kSampledFrames && at < e.size; ++i) {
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

// The first frame of a track, where the analysis reads its header.
void CheckTrack(IByteSource& file, const TrackEntry& track, std::vector<std::string>& problems) {
    const ArchiveEntry& e = *track.entry;
    TrackInfo info;
    info.Analyse(file, e.offset, e.size, CodePage932());
    BoundedReader member(file, e.offset, e.size);
    member.Seek(info.audioOffset);
    unsigned char h[4];
    MpegHeader header;
    if (member.Read(h, sizeof h)) {
        header = MpegHeader::Parse(h);
    }
    if (!header.IsValid()) {
        problems.push_back("track " + Quoted(e.name) +
                           ": no valid MPEG audio header at member byte " +
                           std::to_string(info.audioOffset) + ": its length shows as " +
                           std::to_string(track.duration / 1000) + " s");
        return;
    }
    if (info.durationSource == DurationSource::FrameCount) {
        return; // exact, whatever the frames' rates
    }
    // Timed by an estimate: right only while every frame has the rate it
    // was estimated with. The header frame of a block without a count is
    // no audio frame, and its rate was not used.
    uint32_t at = info.audioOffset + (info.vbrHeader.Found() ? header.FrameLength() : 0);
    int other = OtherBitrate(file, e, at, info.bitrate);
    if (other) {
        problems.push_back(
            "track " + Quoted(e.name) + " changes its bit rate (" + std::to_string(info.bitrate) +
            " and " + std::to_string(other) +
            " kbit/s) but carries no frame count: its length and every later track's start "
            "will be off; re-encode it at a constant bit rate, or let the encoder write its "
            "Xing header (lame without -t)");
    }
}

} // namespace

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

    CArchiveIndex index;
    CTrackList tracks;
    result.album = LoadAlbum(file, index, tracks, CodePage932()) == 1;
    if (!result.album) {
        result.verdict = "no stored MP3 member: it will not play as an album";
        return result;
    }
    for (const TrackEntry* t = tracks.head; t; t = t->next) {
        CheckTrack(file, *t, result.problems);
    }
    int count = tracks.GetCount();
    result.verdict = "album of " + std::to_string(count) + (count == 1 ? " track, " : " tracks, ") +
                     std::to_string(tracks.GetTotalTime() / 1000) + " s";
    return result;
}
