#include "TrackList.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "NodeList.h"
#include "OwnedText.h"

namespace {

// Sums of durations are kept in 64 bits and reported saturated, so an album
// of long tracks can never wrap to a negative time.
int SaturateToInt(long long value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// The title taken from a member name, in UTF-16: the part of the name's
// UTF-16 form behind its last separator, the same part that title holds in
// the code page. Without that form, title read through cp.
std::u16string NameTitleText(const ArchiveEntry* entry, const char* title, const CodePage& cp) {
    if (!entry || entry->nameText.empty()) {
        return cp.toUtf16(title, std::strlen(title));
    }
    const size_t separator = entry->nameText.find_last_of(u"/\\");
    return separator == std::u16string::npos ? entry->nameText
                                             : entry->nameText.substr(separator + 1);
}

} // namespace

bool IsMp3MemberName(const char* name, const CodePage& cp) {
    const char* dot = FindLastChar(name, '.', cp);
    return dot && (dot[1] == 'm' || dot[1] == 'M') && (dot[2] == 'p' || dot[2] == 'P') &&
           dot[3] == '3' && dot[4] == '\0';
}

CTrackList::~CTrackList() {
    Clear();
}

void CTrackList::AddMember(IByteSource& file, ArchiveEntry* entry, const CodePage& cp) {
    if (!entry || !IsMp3MemberName(entry->name, cp)) {
        return;
    }
    TrackInfo info;
    info.Analyse(file, entry->offset, entry->size, cp);
    AddTrack(entry, info, cp);
}

void CTrackList::AddTrack(ArchiveEntry* entry, const TrackInfo& info, const CodePage& cp) {
    const char* title = info.GetTitle();
    if (!*title && entry && entry->name) {
        const char* slash = FindLastSeparator(entry->name, cp);
        title = slash ? slash + 1 : entry->name;
    }
    TrackEntry* previous = tail;
    TrackEntry* track =
        new TrackEntry{nullptr,
                       nullptr,
                       entry,
                       CopyText(info.GetArtist()),
                       CopyText(title),
                       info.duration,
                       info.sampleRate,
                       info.bitrate,
                       0,
                       info.GetArtistText(),
                       *info.GetTitle() ? info.GetTitleText() : NameTitleText(entry, title, cp)};
    track->firstPicture = info.firstPicture;
    track->frontCover = info.frontCover;
    track->durationSource = info.durationSource;
    AppendNode(head, tail, track);
    // Artists that differ only in characters the code page lacks read the
    // same in 8 bits but are still different artists.
    if (!mixedArtists && previous &&
        (std::strcmp(previous->artist, track->artist) != 0 ||
         previous->artistText != track->artistText)) {
        mixedArtists = 1;
    }
    totalTime = SaturateToInt(static_cast<long long>(totalTime) + track->duration);
}

void CTrackList::Clear() {
    DestroyNodes(head, tail, [](TrackEntry* t) {
        delete[] t->artist;
        delete[] t->title;
        delete t;
    });
    mixedArtists = 0;
    totalTime = 0;
}

int CTrackList::GetCount() const {
    return CountNodes(head);
}

TrackEntry* CTrackList::GetAt(int index) const {
    return NodeAt(head, index);
}

int CTrackList::GetSampleRate(int index) const {
    const TrackEntry* t = GetAt(index);
    return t ? t->sampleRate : 0;
}

int CTrackList::GetBitrate(int index) const {
    const TrackEntry* t = GetAt(index);
    return t ? t->bitrate : 0;
}

double CTrackList::TimeCorrection(int sampleRate) {
    if (sampleRate == 0) {
        return 1.0; // no frame length to correct by
    }
    double x = sampleRate * 0.001;
    double frameMs = 1152 / x;
    double wholeMs = std::trunc(frameMs);
    return wholeMs / frameMs;
}

namespace {

int CorrectedDuration(const TrackEntry& t) {
    double ms = static_cast<unsigned int>(t.duration) * CTrackList::TimeCorrection(t.sampleRate);
    return ms >= 2147483647.0 ? INT_MAX : static_cast<int>(ms);
}

} // namespace

int CTrackList::GetDuration(int index, int corrected) const {
    const TrackEntry* t = GetAt(index);
    if (!t) {
        return 0;
    }
    return corrected ? CorrectedDuration(*t) : t->duration;
}

int CTrackList::GetStartTime(int index, int corrected) const {
    long long sum = 0;
    int i = 0;
    for (const TrackEntry* t = head; t && i < index; t = t->next, ++i) {
        sum += corrected ? CorrectedDuration(*t) : t->duration;
    }
    return SaturateToInt(sum);
}
