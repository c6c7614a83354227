// The list panel's painting: the skinned frame tiled to the window's size,
// the pressed buttons, the scroll thumb and seek knob, the track rows and the
// two read-outs, composed off screen and copied to the window in one block.
#include <algorithm>
#include <cstring>

#include "album/TrackList.h"
#include "panels/PanelOwner.h"
#include "panels/ComposeOffScreen.h"
#include "common/GdiGuards.h"
#include "panels/ListPanel.h"
#include "panels/ListPanelLayout.h"
#include "panels/Utf16Text.h"

namespace {

constexpr COLORREF kSelectedBack = RGB(0, 0, 198);
constexpr COLORREF kRowBack = RGB(0, 0, 0);
constexpr COLORREF kPlayingText = RGB(255, 255, 255);
constexpr COLORREF kRowText = RGB(0, 255, 0);

// Source rectangles in the skin bitmap (x, y, width, height).
struct Piece {
    int x, y, w, h;
};
constexpr int kInactiveRow = 21; // title pieces without the keyboard focus
constexpr Piece kTitleLeft = {0, 0, 25, 20};
constexpr Piece kTitleCaption = {26, 0, 100, 20};
constexpr Piece kTitleFiller = {127, 0, 25, 20};
constexpr Piece kTitleRight = {153, 0, 25, 20};
constexpr Piece kLeftTile = {0, 42, 25, 29};
constexpr Piece kRightTile = {26, 42, 25, 29};
constexpr Piece kBottomLeft = {0, 72, 125, 38};
constexpr Piece kBottomRight = {126, 72, 150, 38};
constexpr Piece kBottomFiller = {179, 0, 25, 38};
constexpr Piece kClosePressed = {52, 42, 9, 9};
constexpr Piece kShadePressed = {62, 42, 9, 9};
constexpr Piece kKnob = {52, 53, 8, 18};
constexpr Piece kKnobPressed = {61, 53, 8, 18};

void Copy(HDC to, int x, int y, HDC skin, const Piece& piece, int yOffset = 0) {
    BitBlt(to, x, y, piece.w, piece.h, skin, piece.x, piece.y + yOffset, SRCCOPY);
}

// Tiles a piece across from x = from up to x = to, each copy at most the
// piece's width and taken from its left edge. Nothing when to <= from.
void TileAcross(HDC to, int from, int end, int y, HDC skin, const Piece& piece, int yOffset) {
    for (int x = from; x < end; x += piece.w) {
        BitBlt(to, x, y, std::min(piece.w, end - x), piece.h, skin, piece.x, piece.y + yOffset,
               SRCCOPY);
    }
}

void TileDown(HDC to, int x, int from, int end, HDC skin, const Piece& piece) {
    for (int y = from; y < end; y += piece.h) {
        BitBlt(to, x, y, piece.w, std::min(piece.h, end - y), skin, piece.x, piece.y, SRCCOPY);
    }
}

bool IsLeadByte(unsigned char c) {
    return IsDBCSLeadByte(c) != FALSE;
}

// The largest character boundary at or below limit in text (length bytes),
// walking from the start so that a trail byte is never taken for a lead byte.
// A lead byte with nothing behind it counts as no character.
size_t CharBoundaryAtOrBelow(const char* text, size_t length, size_t limit) {
    size_t boundary = 0;
    size_t i = 0;
    while (i < length) {
        const bool wide = IsLeadByte(static_cast<unsigned char>(text[i]));
        const size_t next = i + (wide ? 2 : 1);
        if (next > length || next > limit) {
            break;
        }
        boundary = next;
        i = next;
    }
    return boundary;
}

int TextWidth(HDC hdc, const char* text, size_t length) {
    SIZE size = {0, 0};
    GetTextExtentPoint32A(hdc, text, static_cast<int>(length), &size);
    return size.cx;
}

void FormatMinutesSeconds(char* buffer, unsigned duration) {
    wsprintfA(buffer, "%d:%02d", duration / 60000, (duration / 1000) % 60);
}

} // namespace

namespace {

int TextWidth(HDC hdc, const wchar_t* text, size_t length) {
    SIZE size = {0, 0};
    GetTextExtentPoint32W(hdc, text, static_cast<int>(length), &size);
    return size.cx;
}

size_t TextLength(const char* text) {
    return std::strlen(text);
}
size_t TextLength(const wchar_t* text) {
    return static_cast<size_t>(lstrlenW(text));
}

// The character boundaries of each text form: double-byte characters of the
// code page, surrogate pairs of UTF-16.
size_t BoundaryAtOrBelow(const char* text, size_t length, size_t limit) {
    return CharBoundaryAtOrBelow(text, length, limit);
}
size_t BoundaryAtOrBelow(const wchar_t* text, size_t length, size_t limit) {
    return Utf16CutAtOrBelow(text, length, limit);
}

template <typename Char> struct RowLiterals;
template <> struct RowLiterals<char> {
    static constexpr const char* kEmpty = "";
    static constexpr const char* kSeparator = " - ";
    static constexpr char kEllipsis[] = "...";
};
template <> struct RowLiterals<wchar_t> {
    static constexpr const wchar_t* kEmpty = L"";
    static constexpr const wchar_t* kSeparator = L" - ";
    static constexpr wchar_t kEllipsis[] = L"...";
};

// One composition for both text forms; prefix is the formatted number.
template <typename Char>
void ComposeRow(Char* buffer, size_t size, const Char* prefix, const Char* artist,
                const Char* title, int form) {
    using Literals = RowLiterals<Char>;
    if (!artist) {
        artist = Literals::kEmpty;
    }
    if (!title) {
        title = Literals::kEmpty;
    }
    if (size == 0) {
        return;
    }
    const bool titleOnly = !*artist || (form != 0 && form != 1);
    const Char* first = form == 1 || titleOnly ? title : artist;
    const Char* second = titleOnly ? Literals::kEmpty : form == 1 ? artist : title;
    const Char* separator = titleOnly ? Literals::kEmpty : Literals::kSeparator;

    // Room for the two texts: the buffer less the prefix, the separator, the
    // two characters FitTextToWidth may add and the terminator.
    const size_t fixed = TextLength(prefix) + TextLength(separator) + 2 + 1;
    if (size <= fixed) {
        buffer[0] = 0;
        return;
    }
    const size_t room = size - fixed;
    const size_t firstLength = TextLength(first);
    const size_t secondLength = TextLength(second);
    // Each text keeps at least half the room, and whatever the other leaves.
    const size_t firstRoom = std::max(room / 2, room - std::min(secondLength, room));
    const size_t firstKept = BoundaryAtOrBelow(first, firstLength, firstRoom);
    const size_t secondKept = BoundaryAtOrBelow(second, secondLength, room - firstKept);

    size_t at = 0;
    auto append = [&](const Char* text, size_t length) {
        std::memcpy(buffer + at, text, length * sizeof(Char));
        at += length;
    };
    append(prefix, TextLength(prefix));
    append(first, firstKept);
    append(separator, TextLength(separator));
    append(second, secondKept);
    buffer[at] = 0;
}

// Shortens text to maxWidth pixels, ending it in "..." at a character
// boundary of its form.
template <typename Char> void FitText(HDC hdc, Char* text, int maxWidth) {
    using Literals = RowLiterals<Char>;
    const size_t length = TextLength(text);
    int width = TextWidth(hdc, text, length);
    if (width <= maxWidth) {
        return;
    }
    const int ellipsisWidth = TextWidth(hdc, Literals::kEllipsis, 3);
    size_t n = length;
    while (width > maxWidth && n > 0) {
        n = BoundaryAtOrBelow(text, length, n - 1);
        width = TextWidth(hdc, text, n) + ellipsisWidth;
    }
    std::memcpy(text + n, Literals::kEllipsis, sizeof Literals::kEllipsis);
}

} // namespace

void CListPanel::ComposeRowText(char* buffer, size_t size, int number, const char* artist,
                                const char* title, int form) {
    char prefix[16];
    wsprintfA(prefix, "%2d. ", number);
    ComposeRow(buffer, size, prefix, artist, title, form);
}

void CListPanel::ComposeRowText(wchar_t* buffer, size_t size, int number, const wchar_t* artist,
                                const wchar_t* title, int form) {
    wchar_t prefix[16];
    wsprintfW(prefix, L"%2d. ", number);
    ComposeRow(buffer, size, prefix, artist, title, form);
}

void CListPanel::FitTextToWidth(HDC hdc, char* text, int maxWidth) {
    FitText(hdc, text, maxWidth);
}

void CListPanel::FitTextToWidth(HDC hdc, wchar_t* text, int maxWidth) {
    FitText(hdc, text, maxWidth);
}

void CListPanel::Paint(HDC hdc) {
    if (!m_hWnd) {
        return;
    }
    const Shown shown = ShownNow();
    const RECT client = ClientRect();
    const int width = client.right;
    const int height = client.bottom;
    const bool painted = ComposeOffScreen(
        hdc, m_hWnd, m_frameImage, m_hSkinBitmap, m_hFont, width, height, [&](HDC frame, HDC skin) {
            TEXTMETRICA metrics = {};
            GetTextMetricsA(frame, &metrics);
            m_nRowHeight = metrics.tmHeight > 0 ? metrics.tmHeight : 1;
            m_nVisibleRows = std::max((height - list_layout::kRowsLessHeight) / m_nRowHeight, 0);
            PaintFrame(frame, skin, width, height);
            PaintKnobs(frame, skin, width, height);
            PaintItems(frame);
        });
    if (painted) {
        m_shown.Painted(shown);
        ++m_nPaints;
    }
}

void CListPanel::PaintFrame(HDC frame, HDC skin, int width, int height) {
    const int row = GetFocus() == m_hWnd ? 0 : kInactiveRow;
    const int captionX = (width - kTitleCaption.w) / 2;
    Copy(frame, 0, 0, skin, kTitleLeft, row);
    Copy(frame, width - kTitleRight.w, 0, skin, kTitleRight, row);
    Copy(frame, 0, height - kBottomLeft.h, skin, kBottomLeft);
    Copy(frame, width - kBottomRight.w, height - kBottomRight.h, skin, kBottomRight);
    Copy(frame, captionX, 0, skin, kTitleCaption, row);
    TileAcross(frame, kTitleLeft.w, captionX, 0, skin, kTitleFiller, row);
    TileAcross(frame, captionX + kTitleCaption.w, width - kTitleRight.w, 0, skin, kTitleFiller,
               row);
    TileDown(frame, 0, kTitleLeft.h, height - kBottomLeft.h, skin, kLeftTile);
    TileDown(frame, width - kRightTile.w, kTitleLeft.h, height - kBottomLeft.h, skin, kRightTile);
    TileAcross(frame, kBottomLeft.w, width - kBottomRight.w, height - kBottomFiller.h, skin,
               kBottomFiller, 0);
    if (m_close.m_bHot) {
        Copy(frame, width - 11, 3, skin, kClosePressed);
    }
    if (m_shade.m_bHot) {
        Copy(frame, width - 21, 3, skin, kShadePressed);
    }
}

void CListPanel::PaintKnobs(HDC frame, HDC skin, int width, int height) {
    int& top = m_scrollBar.m_nPos;
    int& maxTop = m_scrollBar.m_nMax;
    maxTop = std::max(TrackCount() - m_nVisibleRows, 0);
    top = std::min(top, maxTop);
    using namespace list_layout;
    const int thumbY = maxTop ? kThumbTop + top * (height - kThumbPaintLess) / maxTop : kThumbTop;
    Copy(frame, width - 15, thumbY, skin, m_scrollBar.m_bPressed ? kKnobPressed : kKnob);

    if (PlayState() == 0) {
        return;
    }
    const TrackEntry* track = PlayingTrack();
    if (!track) {
        return;
    }
    int& seekPos = m_seekBar.m_nPos;
    int& seekLen = m_seekBar.m_nMax;
    seekLen = track->duration;
    seekPos = std::min(seekPos, seekLen);
    const int knobX = KnobX(seekPos, seekLen);
    if (m_seekBar.m_bPressed) {
        Copy(frame, knobX, height - kKnobAboveBottom, skin, kKnobPressed);
        return;
    }
    // The knob follows playback from the next paint on.
    seekPos = std::max(m_pOwner->Tracks().curPos, 0);
    Copy(frame, knobX, height - kKnobAboveBottom, skin, kKnob);
}

void CListPanel::PaintItems(HDC hdc) {
    if (!m_hWnd) {
        return;
    }
    const RECT client = ClientRect();
    const int width = client.right;
    const int height = client.bottom;
    gdi::TargetDC target(hdc, m_hWnd);
    if (!target.Get()) {
        return;
    }
    {
        const HDC list = m_listImage.Fit(target, width, height);
        if (!list) {
            return;
        }
        gdi::ScopedSelect font(list, m_hFont);
        // The image is kept: rows that are gone must not show through.
        const RECT all = {0, 0, width, height};
        SetBkColor(list, kRowBack);
        ExtTextOutA(list, 0, 0, ETO_OPAQUE, &all, "", 0, nullptr);

        // The playing row (m_nShownPlaying) is the follower's, set at each tick.
        PaintRows(list, width);
        using namespace list_layout;
        if (width > kRowsLessWidth && height > kRowsLessHeight) {
            BitBlt(target, kRowsLeft, kRowsTop, width - kRowsLessWidth, height - kRowsLessHeight,
                   list, 0, 0, SRCCOPY);
        }
    }
    PaintReadouts(target, width, height);
}

void CListPanel::PaintRows(HDC list, int width) {
    if (!m_pOwner || m_nVisibleRows <= 0) {
        return;
    }
    const CTrackList& tracks = m_pOwner->Tracks();
    const int count = tracks.GetCount();
    const int form = tracks.mixedArtists ? m_pOwner->PrintForm() : m_pOwner->PrintForm2();
    for (int i = 0; i < m_nVisibleRows; ++i) {
        const int index = m_scrollBar.m_nPos + i;
        if (index >= count) {
            break;
        }
        const TrackEntry* track = tracks.GetAt(index);
        if (!track) {
            break;
        }
        const int y = i * m_nRowHeight;
        if (index == m_nSelected) {
            SetBkColor(list, kSelectedBack);
            // An opaque empty text fills the band with the background colour.
            const RECT band = {0, y, width - 20, y + m_nRowHeight};
            ExtTextOutA(list, 0, y, ETO_OPAQUE, &band, "", 0, nullptr);
        } else {
            SetBkColor(list, kRowBack);
        }
        SetTextColor(list, index == m_nShownPlaying ? kPlayingText : kRowText);

        char time[32];
        FormatMinutesSeconds(time, static_cast<unsigned>(track->duration));
        const int timeLength = lstrlenA(time);
        const int timeWidth = TextWidth(list, time, timeLength);
        TextOutA(list, width - timeWidth - 34, y, time, timeLength);

        // The UTF-16 forms, so that every title reads as written whatever
        // the system's code page; characters the font lacks come from the
        // fonts the system links to it.
        wchar_t text[256];
        ComposeRowText(text, sizeof text / sizeof text[0], index + 1, AsWide(track->artistText),
                       AsWide(track->titleText), form);
        FitTextToWidth(list, text, width - timeWidth - 42);
        TextOutW(list, 0, y, text, lstrlenW(text));
    }
}

void CListPanel::PaintReadouts(HDC hdc, int width, int height) {
    if (!m_pOwner) {
        return;
    }
    const CTrackList& tracks = m_pOwner->Tracks();
    if (tracks.GetCount() > 0) {
        if (const TrackEntry* track = PlayingTrack()) {
            const unsigned duration = static_cast<unsigned>(track->duration);
            const unsigned total = static_cast<unsigned>(tracks.GetTotalTime());
            char text[64];
            wsprintfA(text, "%d:%02d/%d:%02d", duration / 60000, (duration / 1000) % 60,
                      total / 60000, (total / 1000) % 60);
            DrawSkinText(hdc, RECT{width - 144, height - 29, width - 54, height - 21}, text, 1, 1);
        }
    }
    const RECT seconds = {width - 64, height - 15, width - 54, height - 21};
    if (PlayState() != 0) {
        const int elapsed = tracks.curPos / 1000;
        char text[16];
        wsprintfA(text, "%02d", elapsed % 60);
        DrawSkinText(hdc, seconds, text, 1, 0);
        wsprintfA(text, "%02d", elapsed / 60);
        RECT minutes = seconds;
        minutes.left = width - 67 - 5 * lstrlenA(text);
        DrawSkinText(hdc, minutes, text, 1, 0);
    } else {
        DrawSkinText(hdc, seconds, "  ", 1, 0);
        RECT minutes = seconds;
        minutes.left = width - 87;
        DrawSkinText(hdc, minutes, "    ", 1, 0);
    }
}
