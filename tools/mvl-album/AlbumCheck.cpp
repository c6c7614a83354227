#include "AlbumCheck.h"

#include "album/AlbumLoader.h"
#include "album/BoundedReader.h"
#include "album/LocalHeaderWalk.h"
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
        if (walk.Count() == kMaxLocalHeaders + 1) {
            problems.push_back("more than 256 headers: members from " + Quoted(h.name) +
                               " on are not read");
            stopped = true;
        }
        if (stopped) {
            continue;
        }
        if (h.method != 0 && IsMp3MemberName(h.name.c_str(), cp)) {
            problems.push_back("MP3 member " + Quoted(h.name) + " is stored compressed (method " +
                               std::to_string(h.method) + "): it is no track");
        }
        if (h.method != 0 && IsPictureName(h.name.c_str(), cp)) {
            problems.push_back("picture " + Quoted(h.name) +
                               " is stored compressed: the cover export will not find it");
        }
        if (h.flags & 0x08) {
            problems.push_back("member " + Quoted(h.name) +
                               " uses a data descriptor: the walk stops there");
            stopped = true;
        }
        if (h.dataPastEnd) {
            problems.push_back("member " + Quoted(h.name) + " runs past the end of the file");
        }
    }
    if (!stopped && walk.End() == WalkEnd::NameTooLong) {
        problems.push_back("a member name of 260 bytes or more ends the walk; members read "
                           "before it: " +
                           std::to_string(walk.Count()));
    }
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
    uint32_t frameLength = header.FrameLength();
    uint32_t have = member.Remaining();
    std::string frame(frameLength - 4 < have ? frameLength - 4 : have, '\0');
    if (!frame.empty()) {
        member.Read(&frame[0], static_cast<uint32_t>(frame.size()));
    }
    for (const char* marker : {"Xing", "VBRI"}) {
        if (frame.find(marker) != std::string::npos) {
            problems.push_back("track " + Quoted(e.name) + " is VBR (\"" + marker +
                               "\" in its first frame): its length and every later track's "
                               "start will be off");
            break;
        }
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
