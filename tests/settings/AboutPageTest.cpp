// The About page: version text, the banner and the hand cursor resources,
// and the hyperlink's look, hit test and click (with the shell call watched,
// so no browser starts).
#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <string>
#include <vector>

#include "SettingsTestSupport.h"
#include "mainwnd/MainWnd.h"
#include "resource.h"
#include <shellapi.h>

#include "settings/HrefStatic.h"
#include "settings/ResourceModule.h"

using namespace settings_test;

namespace {

// Zero-based place in the sheet: the display page is 0, the options page 1.
constexpr int kAbout = 2;
const char kHomePage[] = "https://mvl.example/";

// The arguments of one shell call, copied because the caller's strings may not outlive it. A null
// string is stored as empty, so the separate flags are what tell null from "".
struct ShellCall {
    HWND owner;
    std::string verb, file;
    bool verbNull, paramsNull, dirNull;
    int show;
};
// Global because the replacement below is a plain function pointer with no room for a context.
// SetUp empties it for each test.
std::vector<ShellCall> g_shellCalls;

HINSTANCE WINAPI RecordShellCall(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR params, LPCSTR dir,
                                 INT show) {
    g_shellCalls.push_back({owner, verb ? verb : "", file ? file : "", verb == nullptr,
                            params == nullptr, dir == nullptr, show});
    // ShellExecute reports success with a value above 32, so 33 is the smallest answer that counts
    // as success.
    return reinterpret_cast<HINSTANCE>(33);
}

class AboutPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitTreeControls();
        AddPluginPages(sheet, *plugin);
        g_shellCalls.clear();
        // The pointer is static and so shared by every link object; TearDown has to put the real
        // function back.
        CHrefStatic::s_openDocument = RecordShellCall;
    }
    // The window goes first and the messages still waiting are handled next. The real shell
    // function returns only after that, so no late click can reach it. sheet.hwnd is null if the
    // test opened nothing or closed the dialog itself.
    void TearDown() override {
        if (sheet.hwnd)
            DestroyWindow(sheet.hwnd);
        PumpMessages();
        CHrefStatic::s_openDocument = ShellExecuteA;
    }
    // Can run again once the dialog is closed, as one test does. The tests read pixels without a
    // message loop, so pending painting of the sheet and the page is forced here.
    void OpenAbout() {
        ASSERT_EQ(sheet.Create(IDD_SHEET, owner.hwnd()), 1);
        sheet.SelectPage(kAbout);
        ASSERT_NE(Page(), nullptr);
        UpdateWindow(sheet.hwnd);
        UpdateWindow(Page());
    }
    // Looked up on each call, because the handle becomes null when the dialog closes and is a new
    // one after reopening.
    HWND Page() const { return plugin->m_AboutPage.hwnd; }
    HWND Link() const { return GetDlgItem(Page(), IDC_HOMEPAGE); }

    // Pixels of a window's client area, 0xRRGGBB, row by row.
    static std::vector<DWORD> Capture(HWND window, int* width, int* height) {
        RECT rc;
        GetClientRect(window, &rc);
        *width = rc.right;
        *height = rc.bottom;
        BITMAPINFO info = {};
        // The negative height puts the top row first, so pixel (x, y) is at y * width + x. Rows of
        // 32-bit pixels need no padding, so width times height values cover the whole image.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), rc.right, -rc.bottom, 1, 32, BI_RGB};
        void* bits = nullptr;
        HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HDC windowDc = GetDC(window);
        HDC memory = CreateCompatibleDC(windowDc);
        HGDIOBJ old = SelectObject(memory, dib);
        BitBlt(memory, 0, 0, rc.right, rc.bottom, windowDc, 0, 0, SRCCOPY);
        // GDI may still hold the copy in its batch; the bits may be read directly only after a
        // flush.
        GdiFlush();
        // Copied out now, since the bits belong to the DIB section and vanish with it.
        std::vector<DWORD> pixels(static_cast<const DWORD*>(bits),
                                  static_cast<const DWORD*>(bits) + rc.right * rc.bottom);
        // A bitmap cannot be deleted while it is selected into a device context, so the old one
        // goes back first.
        SelectObject(memory, old);
        DeleteDC(memory);
        ReleaseDC(window, windowDc);
        DeleteObject(dib);
        // The top byte of such a pixel carries no colour and may hold anything, so it is cleared
        // before comparing.
        for (DWORD& p : pixels)
            p &= 0xFFFFFF;
        return pixels;
    }

    // Declared before the sheet and so destroyed after it, because the pages that the sheet is
    // given are members of this object.
    std::unique_ptr<CMainWnd> plugin = std::make_unique<CMainWnd>();
    OwnerWindow owner;
    CTreePropertySheet sheet;
};

TEST_F(AboutPageTest, OpeningThePageShowsTheVersion) {
    OpenAbout();
    HWND version = GetDlgItem(Page(), IDC_VERSION);
    EXPECT_EQ(WindowText(version), L"Version 1.09");
    // Where the template puts it; it may only grow to the right to fit its
    // text, and stays inside the page's group box.
    RECT placed = {76, 24, 76 + 37, 24 + 8};
    RECT group = {0, 0, 150, 149};
    // The template's numbers are dialog units. The page converts them to pixels with its own font,
    // so the checks hold for whatever size that font has.
    MapDialogRect(Page(), &placed);
    MapDialogRect(Page(), &group);
    RECT rc;
    GetWindowRect(version, &rc);
    // Converts from screen to page coordinates, treating the rectangle as its two corner points.
    MapWindowPoints(nullptr, Page(), reinterpret_cast<POINT*>(&rc), 2);
    EXPECT_EQ(rc.left, placed.left);
    EXPECT_EQ(rc.top, placed.top);
    EXPECT_EQ(rc.bottom, placed.bottom);
    EXPECT_GE(rc.right, placed.right);
    EXPECT_LT(rc.right, group.right);
}

TEST_F(AboutPageTest, TheLinkIsSubclassedAndTakesTheMouse) {
    OpenAbout();
    EXPECT_EQ(GetPropA(Link(), "CHrefStatic"), &plugin->m_AboutPage.m_href);
    EXPECT_NE(GetPropA(Link(), "OldWndProc"), nullptr);
    // A plain static control normally answers HTTRANSPARENT, which sends clicks to the window
    // beneath. HTCLIENT is what lets the link receive them.
    EXPECT_EQ(SendMessageA(Link(), WM_NCHITTEST, 0, 0), HTCLIENT);
}

TEST_F(AboutPageTest, ClickingTheLinkOpensItsOwnTextWithTheShell) {
    OpenAbout();
    EXPECT_EQ(WindowText(Link()), L"https://mvl.example/");
    SendMessageA(Link(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageA(Link(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    // The press alone already opens the link, as other tests show, so exactly one call means that
    // the release does not open it again.
    ASSERT_EQ(g_shellCalls.size(), 1u);
    EXPECT_EQ(g_shellCalls[0].file, kHomePage);
    EXPECT_TRUE(g_shellCalls[0].verbNull);
    EXPECT_TRUE(g_shellCalls[0].paramsNull);
    EXPECT_TRUE(g_shellCalls[0].dirNull);
    EXPECT_EQ(g_shellCalls[0].show, SW_SHOWNORMAL);
}

TEST_F(AboutPageTest, TheLinkIsDrawnBlueAndUnderlinedAlsoAfterAClick) {
    OpenAbout();
    // The first round sees the fresh link; the click at its end makes the second round see the
    // link as drawn after use.
    for (int round = 0; round < 2; ++round) {
        InvalidateRect(Link(), nullptr, TRUE);
        UpdateWindow(Link());
        int width, height;
        std::vector<DWORD> pixels = Capture(Link(), &width, &height);
        int blue = 0, longestRun = 0;
        for (int y = 0; y < height; ++y) {
            // The run restarts on each row, so blue at the end of one row never joins blue at the
            // start of the next. Pixels blue, blue, white, blue give runs of 1, 2, 0, 1 and a
            // longest run of 2.
            int run = 0;
            for (int x = 0; x < width; ++x) {
                bool isBlue = pixels[y * width + x] == 0x0000FF;
                blue += isBlue;
                run = isBlue ? run + 1 : 0;
                longestRun = std::max(longestRun, run);
            }
        }
        EXPECT_GT(blue, 50) << "round " << round;
        // The underline: one unbroken blue row across most of the text.
        EXPECT_GT(longestRun, width / 2) << "round " << round;
        SendMessageA(Link(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    }
}

TEST_F(AboutPageTest, ALinkTextThatIsNoWebAddressIsNotOpened) {
    OpenAbout();
    // The click handler works from the control's current text, so changing it is enough to offer a
    // local path to the shell.
    SetWindowTextA(Link(), "C:\\windows\\notepad.exe");
    SendMessageA(Link(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_TRUE(g_shellCalls.empty());
}

TEST_F(AboutPageTest, OnlyWebAddressesCountAsLinks) {
    struct Case {
        const char* text;
        bool web;
    } cases[] = {
        {"https://mvl.example/", true},
        {"HTTP://x.example/", true},
        {"http://", true},
        {"http:/x", false},
        {"file:///C:/windows/", false},
        {"C:\\x.exe", false},
        {"", false},
        {" https://x.example/", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CHrefStatic::IsWebAddress(c.text), c.web) << c.text;
}

TEST_F(AboutPageTest, TheLinkWorksAgainAfterTheDialogIsOpenedASecondTime) {
    OpenAbout();
    HWND first = Link();
    // The link object survives as part of the page while its control is destroyed, so it has to
    // attach itself to a new control on the second opening.
    PressButton(sheet.hwnd, IDOK);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(plugin->m_AboutPage.hwnd, nullptr);

    OpenAbout();
    EXPECT_EQ(GetPropA(Link(), "CHrefStatic"), &plugin->m_AboutPage.m_href);
    SendMessageA(Link(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    ASSERT_EQ(g_shellCalls.size(), 1u);
    EXPECT_EQ(g_shellCalls[0].file, kHomePage);
}

TEST_F(AboutPageTest, TheBannerIsBitmap111At160By50With8BitsAndAPalette) {
    HRSRC found = FindResourceA(ResourceModule(), MAKEINTRESOURCEA(IDB_ABOUT), RT_BITMAP);
    ASSERT_NE(found, nullptr);
    // A bitmap resource has no file header, so its data begins directly with the info header.
    auto* header =
        static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(ResourceModule(), found)));
    EXPECT_EQ(header->biWidth, 160);
    EXPECT_EQ(header->biHeight, 50);
    EXPECT_EQ(header->biBitCount, 8);
    // Zero would be legal and mean a full palette of 256 colours; the resource must state its
    // count.
    EXPECT_GT(header->biClrUsed, 1u);

    OpenAbout();
    HWND picture = nullptr;
    // The picture is found by its static type, since no control id is used for it here.
    for (HWND child = GetWindow(Page(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP)
            picture = child;
    ASSERT_NE(picture, nullptr);
    auto shown = reinterpret_cast<HBITMAP>(SendMessageA(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(shown, nullptr);
    BITMAP bm;
    ASSERT_TRUE(GetObjectA(shown, sizeof bm, &bm));
    EXPECT_EQ(bm.bmWidth, 160);
    EXPECT_EQ(bm.bmHeight, 50);
}

TEST_F(AboutPageTest, TheBannerIsShownPixelForPixel) {
    auto banner = static_cast<HBITMAP>(LoadImageA(ResourceModule(), MAKEINTRESOURCEA(IDB_ABOUT),
                                                  IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(banner, nullptr);
    BITMAPINFO info = {};
    // GetDIBits turns the 8-bit palette image into the same layout that Capture returns: 32 bits a
    // pixel, top row first. The two lists can then be compared directly.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 160, -50, 1, 32, BI_RGB};
    std::vector<DWORD> expected(160 * 50);
    HDC screen = GetDC(nullptr);
    ASSERT_EQ(GetDIBits(screen, banner, 0, 50, expected.data(), &info, DIB_RGB_COLORS), 50);
    ReleaseDC(nullptr, screen);
    DeleteObject(banner);
    for (DWORD& p : expected)
        p &= 0xFFFFFF;

    OpenAbout();
    HWND picture = nullptr;
    for (HWND child = GetWindow(Page(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP)
            picture = child;
    ASSERT_NE(picture, nullptr);
    InvalidateRect(picture, nullptr, TRUE);
    UpdateWindow(picture);
    int width, height;
    std::vector<DWORD> shown = Capture(picture, &width, &height);
    // The control's client area must match the bitmap exactly; with another size the comparison of
    // pixels would mean nothing.
    ASSERT_EQ(width, 160);
    ASSERT_EQ(height, 50);
    EXPECT_TRUE(shown == expected);
}

TEST_F(AboutPageTest, TheHandCursorIs32By32WithItsHotSpotOnTheFingertip) {
    auto cursor = static_cast<HCURSOR>(
        LoadImageA(ResourceModule(), MAKEINTRESOURCEA(IDC_LINKHAND), IMAGE_CURSOR, 0, 0, 0));
    ASSERT_NE(cursor, nullptr);
    ICONINFO info = {};
    // GetIconInfo hands out copies of the bitmaps, which the caller has to delete. The colour
    // bitmap is null for a monochrome cursor, whose mask then holds both halves.
    ASSERT_TRUE(GetIconInfo(cursor, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 10u);
    EXPECT_EQ(info.yHotspot, 4u);
    BITMAP mask;
    GetObjectA(info.hbmMask, sizeof mask, &mask);
    EXPECT_EQ(mask.bmWidth, 32);
    EXPECT_EQ(mask.bmHeight, 64); // monochrome: AND and XOR halves
    DeleteObject(info.hbmMask);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    DestroyCursor(cursor);
}

TEST_F(AboutPageTest, EveryTextAndTheAddressFitTheirControls) {
    OpenAbout();
    HDC dc = GetDC(Page());
    // The page's own font is selected so that the texts are measured as its controls draw them.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(Page(), WM_GETFONT, 0, 0)));
    // A static text wider than its control wraps, and its one-line control
    // then shows only the first words ("Version" without "1.09").
    const std::vector<std::wstring> texts = {L"Morvel List", L"Version 1.09",
                                             L"Morvel List project", L"team"};
    size_t found = 0;
    for (HWND child = GetWindow(Page(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        std::wstring text = WindowText(child);
        if (std::find(texts.begin(), texts.end(), text) == texts.end())
            continue;
        ++found;
        SIZE extent;
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        RECT rc;
        GetClientRect(child, &rc);
        EXPECT_LE(extent.cx, rc.right) << "\"" << std::string(text.begin(), text.end()) << "\"";
    }
    // Guards the loop against passing without measuring: a text that changed in the template would
    // match nothing and leave the count below four.
    EXPECT_EQ(found, texts.size());
    SelectObject(dc, old);
    ReleaseDC(Page(), dc);

    // The link is drawn in the message-box font.
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT font = CreateFontIndirectA(&metrics.lfMessageFont);
    dc = GetDC(Link());
    old = SelectObject(dc, font);
    SIZE extent;
    // kHomePage is an array, so sizeof counts its 20 characters and the terminator, which is taken
    // off again.
    GetTextExtentPoint32A(dc, kHomePage, sizeof kHomePage - 1, &extent);
    RECT rc;
    GetClientRect(Link(), &rc);
    EXPECT_LE(extent.cx, rc.right);
    // The font must be out of the device context before it is deleted.
    SelectObject(dc, old);
    ReleaseDC(Link(), dc);
    DeleteObject(font);
}

} // namespace
