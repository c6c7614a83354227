#pragma once
// Where in the album the host is playing. The host's clock counts whole
// milliseconds per frame (26 ms for the 26.122 ms of a 44.1 kHz frame), and a
// jump sets it to the jump's target. So the album's real position is known
// from the last point at which the clock was set (the anchor: a real time of
// the album and the host time it was set to) plus the host time counted since,
// converted back at each track's own rate.
#include <cstdint>

#include "TrackList.h"

struct ClockAnchor {
    int64_t realMs = 0; // the album's real position when the clock was set
    int64_t hostMs = 0; // the host time it was set to
};

struct AlbumPlace {
    int index = 0;        // track index; the track count when past the end
    int64_t startMs = 0;  // real (uncorrected) start time of that track
    int64_t posMs = 0;    // real position inside it, plus one
    int64_t lengthMs = 0; // its uncorrected duration; 0 past the end
};

// The track and the position in it at host time hostMs (at or after the
// anchor's host time; earlier counts as the anchor itself). corrected != 0
// counts host time with each track's frame correction, else one to one.
// Positions are 64-bit, so no time of the host's range wraps round.
AlbumPlace LocateHostTime(const CTrackList& tracks, const ClockAnchor& anchor, int64_t hostMs,
                          int corrected);

// Keeps the anchor: (0, 0) from the start of the file, the target as both at
// each jump the plug-in makes, and (H, H) at a seek someone else made, seen
// as host time going backwards or moving further than the wall time since
// the last look allows (plus a margin).
class CAlbumClock {
public:
    static constexpr int64_t kSeekMarginMs = 1000;

    // Playback stopped or another file: the clock starts again from 0 now.
    void Reset(uint32_t wallMs);
    // The plug-in set the host's clock to targetMs, a real time of the album.
    void Jumped(int targetMs, uint32_t wallMs);
    // The host time read at a tick; re-anchors at a seek made elsewhere.
    // Returns true when it did.
    bool Observe(int hostMs, uint32_t wallMs);
    const ClockAnchor& Anchor() const { return m_anchor; }

private:
    ClockAnchor m_anchor;
    int64_t m_lastHostMs = 0;
    uint32_t m_lastWallMs = 0;
};
