#include "AlbumClock.h"

#include <cmath>

namespace {

double HostFactor(const TrackEntry& track, int corrected) {
    const double factor = corrected ? CTrackList::TimeCorrection(track.sampleRate) : 1.0;
    return factor > 0.0 && factor <= 1.0 ? factor : 1.0;
}

int64_t Length(const TrackEntry& track) {
    return track.duration > 0 ? track.duration : 0;
}

} // namespace

AlbumPlace LocateHostTime(const CTrackList& tracks, const ClockAnchor& anchor, int64_t hostMs,
                          int corrected) {
    AlbumPlace place;
    const TrackEntry* track = tracks.head;
    const int64_t anchorReal = anchor.realMs > 0 ? anchor.realMs : 0;

    // The track holding the anchor.
    while (track && anchorReal >= place.startMs + Length(*track)) {
        place.startMs += Length(*track);
        ++place.index;
        track = track->next;
    }

    // Host time since the anchor, spent track by track at each one's rate.
    double real = static_cast<double>(anchorReal);
    double hostLeft = hostMs > anchor.hostMs ? static_cast<double>(hostMs - anchor.hostMs) : 0.0;
    int64_t start = place.startMs;
    for (const TrackEntry* t = track; t && hostLeft > 0.0; t = t->next) {
        start += Length(*t);
        const double end = static_cast<double>(start);
        const double factor = HostFactor(*t, corrected);
        const double hostToEnd = (end - real) * factor;
        if (hostLeft < hostToEnd) {
            real += hostLeft / factor;
            hostLeft = 0.0;
            break;
        }
        hostLeft -= hostToEnd;
        real = end;
    }
    real += hostLeft; // past the album's end the host's time counts as it is

    // The follower counts one millisecond into a track from its first tick.
    const int64_t position = static_cast<int64_t>(std::floor(real)) + 1;
    while (track && position >= place.startMs + Length(*track)) {
        place.startMs += Length(*track);
        ++place.index;
        track = track->next;
    }
    place.posMs = position - place.startMs;
    place.lengthMs = track ? Length(*track) : 0;
    return place;
}

void CAlbumClock::Reset(uint32_t wallMs) {
    m_anchor = ClockAnchor();
    m_lastHostMs = 0;
    m_lastWallMs = wallMs;
}

void CAlbumClock::Jumped(int targetMs, uint32_t wallMs) {
    m_anchor = ClockAnchor{targetMs, targetMs};
    m_lastHostMs = targetMs;
    m_lastWallMs = wallMs;
}

bool CAlbumClock::Observe(int hostMs, uint32_t wallMs) {
    const int64_t moved = static_cast<int64_t>(hostMs) - m_lastHostMs;
    // Wall time passed since the last look; unsigned, so a wrap of the
    // system's tick count after 49 days still counts right.
    const int64_t allowed =
        static_cast<int64_t>(static_cast<uint32_t>(wallMs - m_lastWallMs)) + kSeekMarginMs;
    const bool seek = moved < 0 || moved > allowed;
    if (seek) {
        m_anchor = ClockAnchor{hostMs, hostMs};
    }
    m_lastHostMs = hostMs;
    m_lastWallMs = wallMs;
    return seek;
}
