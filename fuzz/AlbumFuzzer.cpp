// libFuzzer target: arbitrary bytes as an album archive, through the header
// walk, the track analysis, the time map, the picture choice and the checks
// of mvl-album; and the same bytes as one MP3 member on their own, so that
// the tag walk is reached without a ZIP wrapper around it; and the central
// directory reader and the inflating of `mvl-album fix`.
#include <cstddef>
#include <cstdint>

#include "album/AlbumLoader.h"
#include "album/PictureChoice.h"
#include "tools/mvl-album/AlbumCheck.h"
#include "tools/mvl-album/AlbumReport.h"
#include "tools/mvl-album/MemberData.h"
#include "tools/mvl-album/ReportOutput.h"
#include "tools/mvl-album/ZipReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryByteSource source(data, static_cast<uint32_t>(size));
    const CodePage& cp = CodePage932();

    CArchiveIndex index;
    CTrackList tracks;
    LoadAlbum(source, index, tracks, cp);
    int count = tracks.GetCount();
    for (int i = -1; i <= count + 1; ++i) {
        tracks.GetDuration(i, 1);
        tracks.GetStartTime(i, 1);
        tracks.GetSampleRate(i);
    }
    FindPictureMember(index, cp);
    ChoosePicture(index, tracks, cp);
    if (index.head) {
        index.FindByName(index.head->name);
    }

    FormatJson(BuildAlbumReport(source));
    CheckAlbum(source);

    std::vector<ZipEntry> entries;
    ReadZipDirectory(source, entries);
    for (const ZipEntry& e : entries) {
        if (e.localHeaderOk && e.method == 8 && e.size <= (1u << 20)) {
            MemberDigest digest;
            std::string reason;
            Digest(*DeflatedBytes(source, e.dataOffset, e.compressedSize, e.size), digest, reason);
        }
    }

    TrackInfo member;
    member.Analyse(source, 0, static_cast<uint32_t>(size), cp);
    member.GetArtist();
    member.GetTitle();
    return 0;
}
