// What needs the keyboard focus, the cursor or the real fonts: the title row
// with and without the focus, the cursors, Japanese glyphs in the list font,
// and the screenshot of the normal window for the documentation.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>
#include <algorithm>

#include "PanelDesk.h"

namespace {

void Focus(HWND hwnd) {
    SetForegroundWindow(hwnd);
    SetActiveWindow(hwnd);
    SetFocus(hwnd);
}

TEST(ListPanelFocus, TitleRowFollowsTheKeyboardFocus) {
    PanelDesk desk(275, 116);
    Focus(desk.wnd);
    ASSERT_EQ(GetFocus(), desk.wnd);
    Image img = desk.Paint();
    int x = 0, y = 0;
    ASSERT_TRUE(DecodeSkin(img.At(87, 5), &x, &y));
    EXPECT_EQ(x, 26);
    EXPECT_EQ(y, 5) << "focused: the top row of title pieces";
    ASSERT_TRUE(DecodeSkin(img.At(260, 10), &x, &y));
    EXPECT_EQ(y, 10);

    Focus(desk.host.Window());
    ShowWindow(desk.host.Window(), SW_SHOWNOACTIVATE);
    SetFocus(nullptr);
    ASSERT_NE(GetFocus(), desk.wnd);
    img = desk.Paint();
    ASSERT_TRUE(DecodeSkin(img.At(87, 5), &x, &y));
    EXPECT_EQ(y, 21 + 5) << "unfocused: the second row";
    ASSERT_TRUE(DecodeSkin(img.At(0, 0), &x, &y));
    EXPECT_EQ(y, 21);
}

TEST(ListPanelCursor, HostCursorsOrTheSystemOnes) {
    PanelDesk desk(275, 116);
    // Seven different cursors standing in for the host's (the last one is
    // the host's normal cursor again in the real window).
    const LPCSTR ids[7] = {IDC_SIZEALL, IDC_HAND,  IDC_NO,  IDC_IBEAM,
                           IDC_UPARROW, IDC_CROSS, IDC_WAIT};
    HCURSOR c[7];
    for (int i = 0; i < 7; ++i) {
        c[i] = LoadCursorA(nullptr, ids[i]);
        ASSERT_NE(c[i], nullptr);
    }
    CListPanel& p = desk.panel;
    p.SetCursors(c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
    struct Case {
        const char* where;
        int x, y;
        HCURSOR expected;
    } cases[] = {
        {"list", 100, 50, c[3]},      {"title", 100, 5, c[0]},
        {"close", 268, 5, c[2]},      {"shade", 258, 5, c[6]},
        {"grip", 265, 106, c[5]},     {"scroll track", 262, 60, c[4]},
        {"seek track", 60, 95, c[1]}, {"bottom frame", 150, 113, c[3]},
    };
    for (const Case& k : cases) {
        p.UpdateCursor(k.x, k.y);
        EXPECT_EQ(GetCursor(), k.expected) << k.where;
    }
    // A drag keeps its cursor anywhere.
    p.OnLButtonDown(0, 265, 106);
    p.UpdateCursor(100, 50);
    EXPECT_EQ(GetCursor(), c[5]);
    p.OnLButtonUp(0, 100, 50);

    desk.owner->m_bWinampCursor = 1;
    p.UpdateCursor(265, 106);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_SIZENWSE));
    for (const Case& k : cases) {
        if (std::string(k.where) != "grip") {
            p.UpdateCursor(k.x, k.y);
            EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW)) << k.where;
        }
    }
}

TEST(ListPanelFont, DrawsRealJapaneseGlyphs) {
    PanelDesk desk(275, 116);
    Canvas canvas(40, 20);
    HGDIOBJ old = SelectObject(canvas.Dc(), desk.panel.m_hFont);
    char face[LF_FACESIZE] = {};
    GetTextFaceA(canvas.Dc(), sizeof face, face);
    EXPECT_STREQ(face, "MS UI Gothic");
    TEXTMETRICA tm = {};
    GetTextMetricsA(canvas.Dc(), &tm);
    EXPECT_EQ(tm.tmCharSet, SHIFTJIS_CHARSET);
    // The prefix maps the face to the proportional IPAPGothic.
    SIZE narrow = {}, broad = {};
    GetTextExtentPoint32A(canvas.Dc(), "iiiiiiii", 8, &narrow);
    GetTextExtentPoint32A(canvas.Dc(), "WWWWWWWW", 8, &broad);
    EXPECT_LT(narrow.cx * 2, broad.cx);
    WORD indices[4] = {};
    EXPECT_EQ(GetGlyphIndicesW(canvas.Dc(), L"表示設定", 4, indices, GGI_MARK_NONEXISTING_GLYPHS),
              4u);
    for (WORD index : indices) {
        EXPECT_NE(index, 0xFFFF);
    }
    // 表示設定 in code page 932, drawn one character at a time: four
    // different pictures, none of them the box of a missing glyph.
    const char* chars[] = {"\x95\x5C", "\x8E\xA6", "\x90\xDD", "\x92\xE8"};
    std::set<std::vector<uint32_t>> pictures;
    SetTextColor(canvas.Dc(), RGB(255, 255, 255));
    SetBkColor(canvas.Dc(), RGB(0, 0, 0));
    auto draw = [&](const void* text, bool wide) {
        canvas.Fill(0);
        if (wide) {
            TextOutW(canvas.Dc(), 2, 2, static_cast<const wchar_t*>(text), 1);
        } else {
            TextOutA(canvas.Dc(), 2, 2, static_cast<const char*>(text), 2);
        }
        return canvas.Capture().pixels;
    };
    const std::vector<uint32_t> missing = draw(L"\xE000", true);
    for (const char* ch : chars) {
        const std::vector<uint32_t> picture = draw(ch, false);
        EXPECT_NE(picture, missing);
        EXPECT_GT(std::count(picture.begin(), picture.end(), 0xFFFFFFu) +
                      std::count(picture.begin(), picture.end(), 0xFFFFFFFFu),
                  10);
        pictures.insert(picture);
    }
    EXPECT_EQ(pictures.size(), 4u);
    SelectObject(canvas.Dc(), old);
}

// Writes the normal window as users see it: set MVL_SCREENSHOT to a path
// (and MVL_SCREENSHOT_SIZE to "WxH" for another size than 300 x 232).
TEST(ListPanelScreenshot, NormalWindowWithAnAlbum) {
    const char* path = std::getenv("MVL_SCREENSHOT");
    int width = 300, height = 232;
    if (const char* size = std::getenv("MVL_SCREENSHOT_SIZE")) {
        std::sscanf(size, "%dx%d", &width, &height);
    }
    PanelDesk desk(width, height, false);
    DeleteObject(desk.glyphs);
    desk.glyphs = static_cast<HBITMAP>(LoadImageA(nullptr, MVL_HOST_GLYPHS, IMAGE_BITMAP, 0, 0,
                                                  LR_CREATEDIBSECTION | LR_LOADFROMFILE));
    ASSERT_NE(desk.glyphs, nullptr);
    desk.panel.Bind(desk.owner.get(), desk.wnd, desk.skin, desk.glyphs);
    // Japanese titles, handed over in the ANSI code page (932).
    const wchar_t* titles[] = {L"春の光 (Spring Light)",
                               L"夏空と海",
                               L"秋の夕立ち",
                               L"冬の星空 ～ Winter Sky",
                               L"Morning Train",
                               L"遠い街の灯り",
                               L"帰り道",
                               L"Interlude",
                               L"夜明けの歌",
                               L"ありがとう"};
    const int lengths[] = {245000, 198000, 263000, 312000, 187000,
                           224000, 276000, 64000,  301000, 255000};
    std::vector<std::string> ansi;
    for (const wchar_t* title : titles) {
        char buffer[128] = {};
        WideCharToMultiByte(CP_ACP, 0, title, -1, buffer, sizeof buffer, nullptr, nullptr);
        ansi.push_back(buffer);
    }
    std::vector<TrackSpec> tracks;
    for (size_t i = 0; i < ansi.size(); ++i) {
        tracks.push_back({"", ansi[i].c_str(), lengths[i]});
    }
    desk.AddTracks(tracks);
    desk.SetPlaying(2, 83000);
    desk.panel.m_nSelected = 5;
    Focus(desk.wnd);
    desk.Paint();
    const Image img = desk.Paint();
    EXPECT_GT(img.Count(Rgb(255, 255, 255), 12, 22, width - 20, height - 38), 20);
    if (path && *path) {
        img.SaveBmp(path);
    }
}

} // namespace
