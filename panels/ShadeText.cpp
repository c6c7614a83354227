#include "panels/ShadeText.h"

#include <cstdio>
#include <cstring>

#include "mainwnd/MainWnd.h"

size_t CutAtCharBoundary(char* text, const CodePage& cp) {
    size_t i = 0;
    while (text[i]) {
        if (cp.isLeadByte(static_cast<unsigned char>(text[i]))) {
            if (!text[i + 1]) {
                text[i] = '\0'; // its second byte did not fit
                break;
            }
            i += 2;
        } else {
            ++i;
        }
    }
    return i;
}

size_t ComposeShadeText(char (&buf)[kShadeTextSize], const CTrackList& tracks, int printForm,
                        int printForm2, const CodePage& cp) {
    buf[0] = '\0';
    const int index = tracks.curIndex;
    if (index < 0) {
        std::snprintf(buf, sizeof buf, "Morvel List Version %d.%02d", kVersionMajor, kVersionMinor);
        return std::strlen(buf);
    }
    const TrackEntry* track = tracks.GetAt(index);
    if (!track) {
        return 0;
    }
    const char* artist = track->artist ? track->artist : "";
    const char* title = track->title ? track->title : "";
    const int form = tracks.mixedArtists ? printForm : printForm2;
    int written;
    if (form == 0) {
        written = std::snprintf(buf, sizeof buf, "%2d.%s - %s", index + 1, artist, title);
    } else if (form == 1) {
        written = std::snprintf(buf, sizeof buf, "%2d.%s - %s", index + 1, title, artist);
    } else {
        written = std::snprintf(buf, sizeof buf, "%2d.%s", index + 1, title);
    }
    buf[sizeof buf - 1] = '\0';
    if (written < 0) {
        buf[0] = '\0';
        return 0;
    }
    return CutAtCharBoundary(buf, cp);
}
