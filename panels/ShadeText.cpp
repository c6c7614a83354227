/*
 * Turns the track list's current index into one line of text, once as code page bytes and once as
 * UTF-16. Both choose the layout the same way, so a new layout has to go into both. The byte form
 * formats everything at once and then trims a split character with CutAtCharBoundary; the wide
 * form appends piece by piece through AppendCut.
 */
#include "panels/ShadeText.h"

#include <cstdio>
#include <cstring>

#include "resources/Version.h"
#include "panels/Utf16Text.h"
#include "resources/Version.h"

namespace {

// What the bar shows when nothing plays.
constexpr char kCaption[] = MVL_PRODUCT_NAME " Version " MVL_VERSION_TEXT;
// The empty wide literal in front makes the whole concatenation wide, narrow macros included.
constexpr wchar_t kWideCaption[] = L"" MVL_PRODUCT_NAME " Version " MVL_VERSION_TEXT;

} // namespace

// Walks from the start, since a trail byte can have the value of a lead byte and the end alone
// does not tell which it is. An "A" followed by a lone lead byte stops at i = 1 and gives length
// 1.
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
        std::snprintf(buf, sizeof buf, "%s", kCaption);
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
    // written is the length the uncut text would have had, 300 for example, so the real length
    // comes from walking the buffer.
    return CutAtCharBoundary(buf, cp);
}

namespace {

// Appends text to buf behind at, as much as fits before the terminator, cut
// between characters.
void AppendCut(wchar_t (&buf)[kShadeTextSize], size_t& at, const wchar_t* text) {
    // at must stay at or below 255, or this unsigned subtraction wraps. With at = 250, room is 5
    // and a longer text is counted only up to 6, enough to show that it does not fit.
    const size_t room = kShadeTextSize - 1 - at;
    size_t length = 0;
    while (length <= room && text[length]) {
        ++length;
    }
    const size_t kept = Utf16CutAtOrBelow(text, length, room);
    std::memcpy(buf + at, text, kept * sizeof(wchar_t));
    at += kept;
    buf[at] = L'\0';
}

} // namespace

size_t ComposeShadeText(wchar_t (&buf)[kShadeTextSize], const CTrackList& tracks, int printForm,
                        int printForm2) {
    buf[0] = L'\0';
    const int index = tracks.curIndex;
    if (index < 0) {
        lstrcpynW(buf, kWideCaption, static_cast<int>(kShadeTextSize));
        return static_cast<size_t>(lstrlenW(buf));
    }
    const TrackEntry* track = tracks.GetAt(index);
    if (!track) {
        return 0;
    }
    const wchar_t* artist = AsWide(track->artistText);
    const wchar_t* title = AsWide(track->titleText);
    const int form = tracks.mixedArtists ? printForm : printForm2;
    // Index 4 gives " 5." and at = 3.
    size_t at = static_cast<size_t>(wsprintfW(buf, L"%2d.", index + 1));
    if (form == 0) {
        AppendCut(buf, at, artist);
        AppendCut(buf, at, L" - ");
        AppendCut(buf, at, title);
    } else if (form == 1) {
        AppendCut(buf, at, title);
        AppendCut(buf, at, L" - ");
        AppendCut(buf, at, artist);
    } else {
        AppendCut(buf, at, title);
    }
    return at;
}
