// The host's plain classic look: dark grey bevelled frames with a striped
// title strip, green-on-black displays, the text-glyph bitmap for labels.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "HostCore.h"
#include "PathText.h"
#include "common/GdiGuards.h"

namespace standin {
namespace {

// Paints the client areas of the host's main, equalizer, playlist and browser windows. Each
// painter asks for the client size, draws into an off-screen Canvas, begins with Frame and then
// adds its displays and texts; the finished image reaches the window when the Canvas is destroyed
// on return. Playback state, the glyph bitmap and the pressed button are read from HostCore at
// paint time, so a change becomes visible once the window is invalidated and painted again.
// Drawing order matters, because later fills cover earlier pixels.
const COLORREF kFace = RGB(58, 58, 70);
const COLORREF kLight = RGB(118, 118, 134);
const COLORREF kShadow = RGB(20, 20, 26);
const COLORREF kTitle = RGB(36, 36, 52);
const COLORREF kStripe = RGB(84, 84, 110);
const COLORREF kGreen = RGB(0, 232, 0);
const COLORREF kDimGreen = RGB(0, 90, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

// An off-screen image of a window's client area, copied to the window in
// one block when the canvas goes out of scope.
class Canvas {
public:
    Canvas(HDC target, int width, int height)
        : target_(target), width_(width), height_(height), image_(target, width, height) {}
    // The body runs before the members are destroyed, so image_ still exists during the copy. The
    // target DC must outlive the canvas for the same reason.
    ~Canvas() { BitBlt(target_, 0, 0, width_, height_, image_, 0, 0, SRCCOPY); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    HDC dc() const { return image_.Get(); }

private:
    HDC target_;
    int width_, height_;
    gdi::OffscreenImage image_;
};

// Covers rc without its right column and bottom row, as FillRect does. The symbol code below
// relies on this when it adds one to a right or bottom edge.
void Fill(HDC dc, const RECT& rc, COLORREF color) {
    gdi::OwnedBrush brush(CreateSolidBrush(color));
    FillRect(dc, &rc, brush.Get());
}

void Line(HDC dc, int x0, int y0, int x1, int y1, COLORREF color) {
    gdi::OwnedPen pen(CreatePen(PS_SOLID, 1, color));
    // Declared after the pen, so it is destroyed first and the selection ends before the pen is
    // released. Keep this order: a pen must not be deleted while a DC still has it selected.
    gdi::ScopedSelect select(dc, pen.Get());
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
}

// A one-pixel bevel: raised (light top-left) or sunken (dark top-left).
void Bevel(HDC dc, const RECT& rc, bool raised) {
    const COLORREF tl = raised ? kLight : kShadow;
    const COLORREF br = raised ? kShadow : kLight;
    // LineTo leaves out its end point, so the four strokes run head to tail. For a 10 x 10
    // rectangle at 0,0 the left stroke covers y 9 to 1, the top x 0 to 8, the right y 0 to 8 and
    // the bottom x 9 to 0. The last stroke ends at left - 1 to include the corner, where it
    // overwrites the left stroke's first pixel.
    Line(dc, rc.left, rc.bottom - 1, rc.left, rc.top, tl);
    Line(dc, rc.left, rc.top, rc.right - 1, rc.top, tl);
    Line(dc, rc.right - 1, rc.top, rc.right - 1, rc.bottom - 1, br);
    Line(dc, rc.right - 1, rc.bottom - 1, rc.left - 1, rc.bottom - 1, br);
}

// A black display sunk into the frame.
void Display(HDC dc, const RECT& rc) {
    Fill(dc, rc, kBlack);
    // The bevel lies one pixel outside rc, so all of rc stays black for content. Callers must
    // leave that pixel free around a display.
    Bevel(dc, RECT{rc.left - 1, rc.top - 1, rc.right + 1, rc.bottom + 1}, false);
}

// Cell of a character in the 31 x 3 glyph grid of bitmap 134.
POINT GlyphCell(unsigned char c) {
    if (c >= '0' && c <= '9')
        return POINT{c - '0', 1};
    if (c >= 'A' && c <= 'Z')
        return POINT{c - 'A', 0};
    // Lower case shares the cells of upper case, so glyph text looks the same in either case.
    if (c >= 'a' && c <= 'z')
        return POINT{c - 'a', 0};
    static const struct {
        char c;
        int col, row;
    } kCells[] = {
        {' ', 30, 0}, {'"', 26, 0},  {'@', 27, 0},  {'.', 11, 1}, {':', 12, 1}, {'(', 13, 1},
        {')', 14, 1}, {'-', 15, 1},  {'\'', 16, 1}, {'`', 16, 1}, {'!', 17, 1}, {'_', 18, 1},
        {'+', 19, 1}, {'\\', 20, 1}, {'/', 21, 1},  {'[', 22, 1}, {']', 23, 1}, {'^', 24, 1},
        {'&', 25, 1}, {'%', 26, 1},  {',', 27, 1},  {'=', 28, 1}, {'$', 29, 1}, {'#', 30, 1},
        {'?', 3, 2},  {'*', 4, 2},
    };
    for (const auto& cell : kCells)
        if (cell.c == static_cast<char>(c))
            return POINT{cell.col, cell.row};
    // Characters without a cell, among them all bytes from 128 up, fall back to this one. A
    // multi-byte UTF-8 character would therefore take several cells, which is why file names go
    // through PlainText instead.
    return POINT{29, 0};
}

// Text in the host's glyph font; plain GDI text when the program carries no
// bitmap 134.
void GlyphText(HostCore& core, HDC dc, int x, int y, const std::string& text) {
    if (!core.glyphs) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, kGreen);
        // The fallback draws the whole string at once, three pixels higher than the glyphs, and
        // its characters need not be five pixels wide. Callers that centre by five pixels per
        // character are exact only with the bitmap.
        TextOutA(dc, x, y - 3, text.c_str(), static_cast<int>(text.size()));
        return;
    }
    gdi::MemoryDC source(dc);
    source.Select(core.glyphs.Get());
    for (unsigned char c : text) {
        const POINT cell = GlyphCell(c);
        // Cells are 5 x 6 pixels. 'C' is column 2, row 0 and is copied from 10,0; '7' is column 7,
        // row 1 and is copied from 35,6. SRCCOPY brings the bitmap's own colours along, background
        // included, so a text colour has no effect here.
        BitBlt(dc, x, y, 5, 6, source, cell.x * 5, cell.y * 6, SRCCOPY);
        x += 5;
    }
}

void PlainText(HDC dc, RECT rc, const std::string& text, COLORREF color, int height, bool bold,
               UINT format) {
    // A negative height asks for the character height without internal leading; a positive one
    // would mean the cell height and give smaller text.
    gdi::OwnedFont font(CreateFontA(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0,
                                    DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                    NONANTIALIASED_QUALITY, DEFAULT_PITCH, "MS UI Gothic"));
    gdi::ScopedSelect select(dc, font.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    // Texts are UTF-8 (the labels ASCII, the file names any characters).
    const std::wstring wide = Utf8ToWide(text);
    // DT_NOPREFIX keeps an ampersand in a file name visible instead of turning it into an
    // underline for the next character.
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rc, format | DT_NOPREFIX);
}

// The window's frame and striped title strip with its name in glyphs.
void Frame(HostCore& core, HDC dc, int width, int height, const char* title) {
    Fill(dc, RECT{0, 0, width, height}, kFace);
    Bevel(dc, RECT{0, 0, width, height}, true);
    Fill(dc, RECT{1, 1, width - 1, kTitleHeight - 1}, kTitle);
    // Stripes fall on alternate rows, starting at row 4. They run the full width of the strip and
    // are covered behind the title afterwards, so the black box must be filled after this loop.
    for (int y = 4; y < kTitleHeight - 3; y += 2)
        Line(dc, 6, y, width - 6, y, kStripe);
    const std::string text = std::string(" ") + title + " ";
    // The two added spaces are counted, giving the name a margin of one cell on each side.
    // "EQUALIZER" becomes 11 characters or 55 pixels, so in a window 275 pixels wide it starts at
    // x = 110.
    const int textWidth = static_cast<int>(text.size()) * 5;
    const int x = (width - textWidth) / 2;
    Fill(dc, RECT{x, 3, x + textWidth, 10}, kBlack);
    GlyphText(core, dc, x, 4, text);
}

// The part of a UTF-8 path behind its last separator (no byte of a
// multi-byte UTF-8 character is ever a slash or backslash).
std::string FileNameOf(const std::string& path) {
    const size_t separator = path.find_last_of("\\/");
    // A path without a separator is returned whole, and one that ends in a separator gives an
    // empty name.
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string Clock(int ms) {
    char text[32];
    // Fractions of a second are cut off, and minutes run on past an hour: 125999 ms gives "2:05"
    // and 3725000 ms gives "62:05".
    const int seconds = ms / 1000;
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

void ClientSize(HDC dc, int& width, int& height) {
    // This size stands when the DC belongs to no window, as with a memory DC. Otherwise the client
    // rectangle replaces it; that starts at 0,0, so its right and bottom are the width and height.
    RECT rc{0, 0, kWindowWidth, kWindowHeight};
    if (HWND hwnd = WindowFromDC(dc))
        GetClientRect(hwnd, &rc);
    width = rc.right;
    height = rc.bottom;
}

// Fills and outlines in one colour. Inside this namespace the plain name means this helper, so the
// GDI call needs its leading :: to avoid looking the helper up instead.
void Polygon(HDC dc, const POINT* points, int count, COLORREF color) {
    gdi::OwnedBrush brush(CreateSolidBrush(color));
    gdi::OwnedPen pen(CreatePen(PS_SOLID, 1, color));
    gdi::ScopedSelect b(dc, brush.Get());
    gdi::ScopedSelect p(dc, pen.Get());
    ::Polygon(dc, points, count);
}

void ButtonSymbol(HDC dc, unsigned command, const RECT& rc) {
    // The symbols are laid out around the button's centre. For the play button at 39,88 to 62,106
    // this is 50,97, and its triangle has the corners 47,92, 47,102 and 54,97. Bars end at cy + 5
    // because Fill leaves that row out, which makes them level with triangle corners at cy + 4.
    const int cx = (rc.left + rc.right) / 2, cy = (rc.top + rc.bottom) / 2;
    const COLORREF ink = RGB(200, 200, 210);
    switch (command) {
        case cmd::kPrevious: {
            Fill(dc, RECT{cx - 5, cy - 4, cx - 3, cy + 5}, ink);
            const POINT t[] = {{cx + 4, cy - 4}, {cx + 4, cy + 4}, {cx - 2, cy}};
            Polygon(dc, t, 3, ink);
            break;
        }
        case cmd::kPlay: {
            const POINT t[] = {{cx - 3, cy - 5}, {cx - 3, cy + 5}, {cx + 4, cy}};
            Polygon(dc, t, 3, ink);
            break;
        }
        case cmd::kPause:
            Fill(dc, RECT{cx - 4, cy - 4, cx - 1, cy + 5}, ink);
            Fill(dc, RECT{cx + 1, cy - 4, cx + 4, cy + 5}, ink);
            break;
        case cmd::kStop:
            Fill(dc, RECT{cx - 4, cy - 4, cx + 5, cy + 5}, ink);
            break;
        case cmd::kNext: {
            const POINT t[] = {{cx - 4, cy - 4}, {cx - 4, cy + 4}, {cx + 2, cy}};
            Polygon(dc, t, 3, ink);
            Fill(dc, RECT{cx + 3, cy - 4, cx + 5, cy + 5}, ink);
            break;
        }
        case cmd::kOpenFile: {
            const POINT t[] = {{cx - 5, cy + 1}, {cx + 5, cy + 1}, {cx, cy - 4}};
            Polygon(dc, t, 3, ink);
            Fill(dc, RECT{cx - 5, cy + 3, cx + 6, cy + 5}, ink);
            break;
        }
        default:
            break;
    }
}

void StateSymbol(HDC dc, int x, int y, PlaybackEngine::State state) {
    switch (state) {
        case PlaybackEngine::kPlaying: {
            const POINT t[] = {{x, y}, {x, y + 8}, {x + 5, y + 4}};
            Polygon(dc, t, 3, kGreen);
            break;
        }
        case PlaybackEngine::kPaused:
            Fill(dc, RECT{x, y, x + 2, y + 9}, kGreen);
            Fill(dc, RECT{x + 4, y, x + 6, y + 9}, kGreen);
            break;
        // Any state other than playing or paused shows the dim square.
        default:
            Fill(dc, RECT{x, y + 1, x + 7, y + 8}, kDimGreen);
            break;
    }
}

void Indicator(HostCore& core, HDC dc, const RECT& rc, const char* label, bool on) {
    Fill(dc, rc, kBlack);
    Bevel(dc, rc, true);
    // Centres the label at five pixels per character: "SHUFFLE" takes 35 of the 46 pixels between
    // 164 and 210, so it starts at 169.
    const int x = rc.left + (rc.right - rc.left - 5 * static_cast<int>(std::strlen(label))) / 2;
    if (on) {
        GlyphText(core, dc, x, rc.top + 4, label);
    } else {
        // The off state needs PlainText because the glyph bitmap cannot be tinted.
        PlainText(dc, rc, label, kDimGreen, 9, false, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

} // namespace

void PaintMain(HostCore& core, HDC target) {
    int width, height;
    ClientSize(target, width, height);
    // From here on everything must be drawn to the canvas's DC; anything drawn straight to target
    // would be covered by the copy on return.
    Canvas canvas(target, width, height);
    HDC dc = canvas.dc();
    Frame(core, dc, width, height, "STAND-IN HOST");
    PlaybackEngine& engine = core.engine;

    // Time display: state and output time.
    const RECT time{10, 20, 104, 60};
    Display(dc, time);
    StateSymbol(dc, 16, 26, engine.GetState());
    // Read once and used for both the clock and the seek bar, so the two agree within one paint. A
    // negative value leaves out the digits and the knob.
    const int output = engine.OutputTime();
    if (output >= 0)
        PlainText(dc, RECT{26, 22, 100, 50}, Clock(output), kGreen, 24, true,
                  DT_RIGHT | DT_SINGLELINE);

    // The current entry and its stream facts.
    const RECT info{110, 20, 266, 36};
    Display(dc, info);
    std::string title = "(empty playlist)";
    // A null path means there is no current entry, and the placeholder stays. Indexes count from 0
    // in the engine and from 1 on screen.
    if (const std::string* path = engine.Path(engine.Current()))
        title = std::to_string(engine.Current() + 1) + ". " + FileNameOf(*path);
    PlainText(dc, RECT{113, 21, 264, 35}, title, kGreen, 12, false,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    const RECT facts{110, 40, 266, 52};
    Display(dc, facts);
    if (engine.Count() > 0) {
        char text[64];
        std::snprintf(text, sizeof text, "%d KHZ  %d/%d  %s", engine.SampleRate() / 1000,
                      engine.Current() + 1, engine.Count(), Clock(engine.StreamLengthMs()).c_str());
        GlyphText(core, dc, 113, 43, text);
    }

    // Seek bar: where the output time stands in the stream.
    const RECT seek{16, 72, 259, 80};
    Display(dc, seek);
    const int length = engine.StreamLengthMs();
    if (output >= 0 && length > 0) {
        const int span = seek.right - seek.left - 16;
        // The knob is 16 pixels wide, so its left edge travels 243 - 16 = 227 pixels. At 60000 of
        // 240000 ms it moves 56 pixels, to x = 72. The product is taken in 64 bits because 227
        // times the time would overflow an int after about 2.6 hours, and std::min stops the knob
        // at the end of the bar.
        const int knob = seek.left + static_cast<int>(static_cast<long long>(span) *
                                                      std::min(output, length) / length);
        Fill(dc, RECT{knob, seek.top, knob + 16, seek.bottom}, kFace);
        Bevel(dc, RECT{knob, seek.top, knob + 16, seek.bottom}, true);
    }

    for (size_t i = 0; i < TransportButtons().size(); ++i) {
        const TransportButton& button = TransportButtons()[i];
        if (button.isSwitch) {
            const bool shuffle = button.command == cmd::kToggleShuffle;
            Indicator(core, dc, button.rect, shuffle ? "SHUFFLE" : "REPEAT",
                      shuffle ? engine.Shuffle() : engine.Repeat());
            continue;
        }
        Fill(dc, button.rect, kFace);
        // The index refers to the same table that the mouse code searches, so the held button is
        // drawn sunken. With pressedButton at -1 all of them are raised.
        Bevel(dc, button.rect, core.pressedButton != static_cast<int>(i));
        ButtonSymbol(dc, button.command, button.rect);
    }
}

void PaintEqualizer(HostCore& core, HDC target) {
    int width, height;
    ClientSize(target, width, height);
    Canvas canvas(target, width, height);
    HDC dc = canvas.dc();
    Frame(core, dc, width, height, "EQUALIZER");
    Indicator(core, dc, RECT{14, 18, 40, 30}, "ON", true);
    Indicator(core, dc, RECT{42, 18, 74, 30}, "AUTO", false);
    // Left edges of the slider tracks: the first stands apart above the PREAMP label, and the
    // other ten follow 18 pixels apart. The knobs are 12 pixels wide, three more than the track on
    // either side, and sit at a fixed height.
    static const int kBands[] = {21, 78, 96, 114, 132, 150, 168, 186, 204, 222, 240};
    for (int x : kBands) {
        Display(dc, RECT{x, 38, x + 6, 100});
        Fill(dc, RECT{x - 3, 65, x + 9, 72}, kFace);
        Bevel(dc, RECT{x - 3, 65, x + 9, 72}, true);
    }
    GlyphText(core, dc, 12, 104, "PREAMP");
    GlyphText(core, dc, 78, 104, "60    1K     16K");
}

void PaintPlaylist(HostCore& core, HDC target) {
    int width, height;
    ClientSize(target, width, height);
    Canvas canvas(target, width, height);
    HDC dc = canvas.dc();
    Frame(core, dc, width, height, "PLAYLIST EDITOR");
    const RECT list{12, 20, width - 20, height - 32};
    Display(dc, list);
    Display(dc, RECT{width - 15, 20, width - 8, height - 32});
    PlaybackEngine& engine = core.engine;
    constexpr int kRow = 13;
    int total = 0;
    for (int i = 0; i < engine.Count(); ++i) {
        const int length = engine.EntryLengthMs(i);
        total += length;
        const int top = list.top + 2 + i * kRow;
        // Rows that do not fit completely are skipped, but the loop goes on because total must
        // include their lengths. With a window height of 116 the list ends at 84 and rows start at
        // 22, 35, 48 and 61; a fifth would end at 87 and is left out.
        if (top + kRow > list.bottom)
            continue;
        const COLORREF color = i == engine.Current() ? kWhite : kGreen;
        const RECT row{list.left + 3, top, list.right - 3, top + kRow};
        // The name stops 34 pixels short of the row's right edge, so a long one gets an ellipsis
        // before it reaches the time. Path must answer non-null for every index below Count().
        PlainText(dc, RECT{row.left, row.top, row.right - 34, row.bottom},
                  std::to_string(i + 1) + ". " + FileNameOf(*engine.Path(i)), color, 12, false,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        PlainText(dc, row, Clock(length), color, 12, false, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    char summary[64];
    std::snprintf(summary, sizeof summary, "%d ITEMS  %s", engine.Count(), Clock(total).c_str());
    Display(dc, RECT{12, height - 24, width - 8, height - 12});
    GlyphText(core, dc, 16, height - 21, summary);
}

void PaintBrowser(HostCore& core, HDC target) {
    int width, height;
    ClientSize(target, width, height);
    Canvas canvas(target, width, height);
    HDC dc = canvas.dc();
    Frame(core, dc, width, height, "MINI BROWSER");
    const RECT page{11, 20, width - 8, height - 10};
    Display(dc, page);
    // A loaded picture takes precedence; the file name is shown only while there is none.
    if (!core.picture.Empty()) {
        core.picture.Draw(dc, page);
    } else {
        const std::string text =
            core.browserFile.empty() ? "(nothing shown)" : FileNameOf(core.browserFile);
        PlainText(dc, RECT{page.left + 4, page.top + 4, page.right - 4, page.bottom - 4}, text,
                  kGreen, 12, false, DT_LEFT | DT_TOP | DT_WORDBREAK);
    }
}

} // namespace standin
