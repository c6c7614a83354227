/*
 * Picks one picture by trying the archive's members first, then the tracks' tags. ChoosePicture
 * only records where the bytes lie and reads none of them. The chosen member points into the
 * index, so the result must not be used after that entry is gone.
 */
#include "PictureChoice.h"

#include "OwnedText.h"

bool IsPictureName(const char* name, const CodePage& cp) {
    const char* dot = FindLastChar(name, '.', cp);
    if (!dot) {
        return false;
    }
    std::string extension = AsciiUpper(dot);
    return extension == ".JPG" || extension == ".BMP";
}

const ArchiveEntry* FindPictureMember(const CArchiveIndex& index, const CodePage& cp) {
    for (const ArchiveEntry* e = index.head; e; e = e->next) {
        if (IsPictureName(e->name, cp)) {
            return e;
        }
    }
    return nullptr;
}

namespace {

PictureFormat FormatOfMemberName(const char* name, const CodePage& cp) {
    const char* dot = FindLastChar(name, '.', cp);
    // Everything but ".BMP" counts as JPEG, which is enough because ChoosePicture passes only
    // names that IsPictureName accepted.
    return dot && AsciiUpper(dot) == ".BMP" ? PictureFormat::Bmp : PictureFormat::Jpeg;
}

// The first track whose location `pick` yields is found.
template <typename Pick>
bool FirstEmbedded(const CTrackList& tracks, Pick pick, PictureChoice& choice) {
    int i = 0;
    // i advances with t, so it is the track's position from the head.
    for (const TrackEntry* t = tracks.head; t; t = t->next, ++i) {
        const PictureLocation& where = pick(*t);
        if (where.Found()) {
            choice.track = i;
            choice.where = where;
            return true;
        }
    }
    return false;
}

} // namespace

PictureChoice ChoosePicture(const CArchiveIndex& index, const CTrackList& tracks,
                            const CodePage& cp) {
    PictureChoice choice;
    if (const ArchiveEntry* member = FindPictureMember(index, cp)) {
        choice.member = member;
        choice.where.offset = member->offset;
        choice.where.size = member->size;
        choice.where.format = FormatOfMemberName(member->name, cp);
        return choice;
    }
    // Two full passes, so a front cover in track 5 wins over another kind of picture in track 0.
    // If both fail, choice keeps its defaults: no member, track -1.
    if (!FirstEmbedded(
            tracks, [](const TrackEntry& t) -> const PictureLocation& { return t.frontCover; },
            choice)) {
        FirstEmbedded(
            tracks, [](const TrackEntry& t) -> const PictureLocation& { return t.firstPicture; },
            choice);
    }
    return choice;
}
