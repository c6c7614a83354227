/*
 * Loads an archive through the album model and flattens the result into plain values.
 * BuildAlbumReport fills an index and a track list with LoadAlbum, copies both, then lets
 * ChoosePicture pick the cover from them. The copies matter because the index and the list end
 * with the function.
 */
#include "AlbumReport.h"

#include "album/AlbumLoader.h"
#include "album/LocalHeaderWalk.h"
#include "album/PictureChoice.h"

const char* DurationSourceName(DurationSource source) {
    switch (source) {
        case DurationSource::FrameCount:
            return "frameCount";
        case DurationSource::Estimate:
            return "estimate";
        case DurationSource::None:
            // Leaves the switch, so a value outside the enumeration also reads "none".
            break;
    }
    return "none";
}

AlbumReport BuildAlbumReport(IByteSource& file) {
    AlbumReport report;
    report.isZip = BeginsWithLocalHeader(file);

    const CodePage& cp = CodePage932();
    CArchiveIndex index;
    CTrackList tracks;
    report.albumLoaded = LoadAlbum(file, index, tracks, cp) == 1;
    for (const ArchiveEntry* e = index.head; e; e = e->next) {
        report.entries.push_back({e->name, e->offset, e->size});
    }
    // Counts along with the list, since GetDuration and GetStartTime take a position, not an
    // entry.
    int i = 0;
    for (const TrackEntry* t = tracks.head; t; t = t->next, ++i) {
        report.tracks.push_back({t->entry->name, t->artist, t->title, tracks.GetDuration(i, 0),
                                 tracks.GetDuration(i, 1), tracks.GetStartTime(i, 0),
                                 tracks.GetStartTime(i, 1), t->sampleRate, t->bitrate,
                                 t->artistText, t->titleText,
                                 DurationSourceName(t->durationSource)});
    }
    report.mixedArtists = tracks.mixedArtists != 0;
    report.totalTime = tracks.GetTotalTime();
    const PictureChoice picture = ChoosePicture(index, tracks, cp);
    if (picture.member) {
        report.hasPicture = true;
        report.picture = picture.member->name;
    } else if (picture.where.Found()) {
        // From 0 in the choice, from 1 in the report: track 0 becomes 1, which leaves 0 to mean
        // none.
        report.pictureTrack = picture.track + 1;
    }
    report.pictureIsBmp = picture.where.format == PictureFormat::Bmp;
    report.pictureOffset = picture.where.offset;
    report.pictureSize = picture.where.size;
    return report;
}
