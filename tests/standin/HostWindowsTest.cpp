// The host's windows as a plug-in finds them: classes, sizes and stacking,
// drags that move docked windows along, the transport row, the popup menu
// and the resources of the program's own module.
#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "StandinHost.h"
#include "common/FindThreadWindow.h"

namespace standin {
namespace {

// Drives a StandinHost with window messages and reads the outcome back from Windows as rectangles,
// styles, menu items and pixels, or from the host's own trace. The fixture puts the main window at
// (40, 30), and the expected coordinates follow from that. MainWindowSpy subclasses the main
// window to record what passes its procedure, so it has to be made after the host and before the
// action it watches. The resource and browser tests do without the fixture.
RECT WindowRect(HWND hwnd) {
    RECT rc{};
    GetWindowRect(hwnd, &rc);
    return rc;
}

// What a plug-in does to the host main window: subclass it and watch.
class MainWindowSpy {
public:
    // current_ is set before the procedure is swapped, because Proc reads it without a null check
    // from the first message on. The swap returns the previous procedure, which Proc needs for
    // passing messages on.
    explicit MainWindowSpy(HWND main) : main_(main) {
        current_ = this;
        old_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
    }
    // The window may already be destroyed, so it is checked first. The old procedure goes back
    // before current_ is cleared; the other way round a message could reach Proc with no spy
    // behind it.
    ~MainWindowSpy() {
        if (IsWindow(main_))
            SetWindowLongPtrA(main_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old_));
        current_ = nullptr;
    }
    std::vector<UINT> messages;
    std::vector<POINT> moves; // WM_MOVE client origins

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        MainWindowSpy* self = current_;
        self->messages.push_back(message);
        // The coordinates are signed 16-bit values, and LOWORD alone would lose the sign: 0xFFF6
        // must become -10, not 65526, for a window left of the primary screen.
        if (message == WM_MOVE)
            self->moves.push_back(
                POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        // The message is recorded first and then handed to the host's procedure. Without this call
        // the host would stop reacting to its own window's messages.
        return CallWindowProcA(self->old_, hwnd, message, wParam, lParam);
    }
    // A window procedure gets no object pointer, so the spy is found through this static. That
    // allows one spy at a time.
    static MainWindowSpy* current_;
    HWND main_;
    WNDPROC old_ = nullptr;
};
MainWindowSpy* MainWindowSpy::current_ = nullptr;

int Count(const std::vector<UINT>& messages, UINT message) {
    return static_cast<int>(std::count(messages.begin(), messages.end(), message));
}

class HostWindows : public ::testing::Test {
protected:
    void SetUp() override {
        HostOptions options;
        options.x = 40;
        options.y = 30;
        ASSERT_TRUE(host_.Create(options));
    }
    StandinHost host_;
};

TEST_F(HostWindows, ClassesSizesAndStacking) {
    struct Case {
        const char* cls;
        HWND hwnd;
        // Left, top, right, bottom. Each window starts where the one above ends: 30 + 116 = 146,
        // then 262, then 378, and the last is 232 high. All are 275 wide.
        RECT rect;
    } cases[] = {
        {"Winamp v1.x", host_.MainWindow(), {40, 30, 315, 146}},
        {"Winamp EQ", host_.EqualizerWindow(), {40, 146, 315, 262}},
        {"Winamp PE", host_.PlaylistWindow(), {40, 262, 315, 378}},
        {"Winamp MB", host_.BrowserWindow(), {40, 378, 315, 610}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindThreadWindow(c.cls), c.hwnd) << c.cls;
        const RECT rc = WindowRect(c.hwnd);
        EXPECT_TRUE(EqualRect(&rc, &c.rect))
            << c.cls << " " << rc.left << "," << rc.top << " " << rc.right << "," << rc.bottom;
        const LONG style = GetWindowLongA(c.hwnd, GWL_STYLE);
        EXPECT_TRUE(style & WS_POPUP) << c.cls;
        // WS_CAPTION consists of two style bits, so a plain border alone would fail this too.
        EXPECT_FALSE(style & WS_CAPTION) << c.cls;
    }
    EXPECT_TRUE(IsWindowVisible(host_.MainWindow()));
    EXPECT_FALSE(IsWindowVisible(host_.BrowserWindow())); // until 241 opens it
}

TEST_F(HostWindows, DraggingTheMainWindowMovesItAndItsDockedWindows) {
    MainWindowSpy spy(host_.MainWindow());
    host_.DragMainWindow(100, 50);
    // The start (40, 30) plus the drag (100, 50) gives (140, 80). The equaliser keeps its place
    // below: 146 + 50 = 196.
    const RECT main = WindowRect(host_.MainWindow());
    EXPECT_EQ(main.left, 140);
    EXPECT_EQ(main.top, 80);
    EXPECT_EQ(WindowRect(host_.EqualizerWindow()).top, 196);
    EXPECT_EQ(WindowRect(host_.PlaylistWindow()).left, 140);
    // The presses and the move pass the (subclassed) window procedure.
    EXPECT_EQ(Count(spy.messages, WM_LBUTTONDOWN), 1);
    EXPECT_EQ(Count(spy.messages, WM_LBUTTONUP), 1);
    // One move is expected for the whole drag. The assertion also keeps moves[0] from being read
    // on an empty list.
    ASSERT_EQ(spy.moves.size(), 1u);
    EXPECT_EQ(spy.moves[0].x, 140);
    EXPECT_EQ(spy.moves[0].y, 80);
}

TEST_F(HostWindows, AWindowThatTouchesNothingStaysAndAForeignWindowBreaksTheChain) {
    // Equaliser hidden; a window the host does not know hangs below the main
    // window and the playlist editor below that one.
    ShowWindow(host_.EqualizerWindow(), SW_HIDE);
    // Fills exactly the gap of the hidden equaliser, from 146 to 262. The playlist editor
    // therefore touches this window and not the main window.
    HWND foreign = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP | WS_VISIBLE, 40, 146,
                                   275, 116, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(foreign, nullptr);
    ShowWindow(host_.BrowserWindow(), SW_SHOWNOACTIVATE);
    // Far from the stack, so the visible browser touches nothing. SWP_NOSIZE makes the two zeros
    // for width and height ignored.
    SetWindowPos(host_.BrowserWindow(), nullptr, 600, 600, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    host_.MoveMainWindow(0, 20);
    EXPECT_EQ(WindowRect(host_.MainWindow()).top, 50);
    EXPECT_EQ(WindowRect(host_.PlaylistWindow()).top, 262);
    EXPECT_EQ(WindowRect(host_.BrowserWindow()).top, 600);
    EXPECT_EQ(WindowRect(foreign).top, 146);
    // The test created this window itself, so the host does not clean it up.
    DestroyWindow(foreign);
}

TEST_F(HostWindows, TheMiniBrowserFollowsWhenItHangsOnTheStack) {
    // It already lies at 378, the playlist editor's lower edge, but hidden. Once shown it is
    // linked to the main window through the two windows between, and moves from 40 to 50.
    ShowWindow(host_.BrowserWindow(), SW_SHOWNOACTIVATE); // below the playlist editor
    host_.MoveMainWindow(10, 0);
    EXPECT_EQ(WindowRect(host_.BrowserWindow()).left, 50);
}

TEST_F(HostWindows, OtherWindowsAreDraggedAloneByTheirTitleStrip) {
    HWND eq = host_.EqualizerWindow();
    SendMessageA(eq, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 20)); // below the strip
    SendMessageA(eq, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(130, 20));
    SendMessageA(eq, WM_LBUTTONUP, 0, MAKELPARAM(130, 20));
    EXPECT_EQ(WindowRect(eq).left, 40);
    // Height 13 counts as the strip and 20 does not; the exact edge between them is left open.
    SendMessageA(eq, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 13));
    SendMessageA(eq, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(130, 13));
    // Client coordinates move with the window. After the shift from 40 to 70, client x 100 is the
    // same screen point, 170, that client x 130 was before.
    SendMessageA(eq, WM_LBUTTONUP, 0, MAKELPARAM(100, 13));
    EXPECT_EQ(WindowRect(eq).left, 70);
    EXPECT_EQ(WindowRect(host_.MainWindow()).left, 40);
    EXPECT_EQ(WindowRect(host_.PlaylistWindow()).left, 40);
}

TEST_F(HostWindows, TransportButtonsSendTheirCommandsToTheMainWindow) {
    struct Case {
        int x, y;
        // Modifier bits as a mouse message carries them. In the table Shift adds 100 to the plain
        // command and Control adds 110: 40045 becomes 40145 or 40155.
        WPARAM keys;
        const char* expected;
    } cases[] = {
        {27, 97, 0, "cmd 40044"},        {50, 97, 0, "cmd 40045"},
        {50, 97, MK_SHIFT, "cmd 40145"}, {50, 97, MK_CONTROL, "cmd 40155"},
        {73, 97, 0, "cmd 40046"},        {73, 97, MK_SHIFT, "cmd 40146"},
        {96, 97, 0, "cmd 40047"},        {96, 97, MK_CONTROL, "cmd 40157"},
        {119, 97, 0, "cmd 40048"},       {147, 97, 0, "cmd 40029"},
        {187, 96, 0, "cmd 40023"},       {236, 96, 0, "cmd 40022"},
    };
    MainWindowSpy spy(host_.MainWindow());
    for (const Case& c : cases) {
        // Leaves only this click's command in the trace, so a second command from one click would
        // fail the comparison.
        host_.ClearLog();
        SendMessageA(host_.MainWindow(), WM_LBUTTONDOWN, MK_LBUTTON | c.keys, MAKELPARAM(c.x, c.y));
        // MK_LBUTTON is absent here because the button is no longer down when this message
        // arrives.
        SendMessageA(host_.MainWindow(), WM_LBUTTONUP, c.keys, MAKELPARAM(c.x, c.y));
        EXPECT_EQ(host_.Trace(), std::vector<std::string>{c.expected}) << c.x << " " << c.keys;
    }
    // Every click must pass its command through the window procedure, where a subclass sees it,
    // and not handle it inside the host unseen.
    EXPECT_EQ(Count(spy.messages, WM_COMMAND), static_cast<int>(std::size(cases)));
}

TEST_F(HostWindows, MenuBeginsWith40041AndHasASeparatorRightBefore40001) {
    const auto items = StandinHost::MenuItems(host_.MainMenu());
    ASSERT_GE(items.size(), 4u);
    EXPECT_EQ(items.front().id, 40041);
    size_t exit = 0;
    // The bound is tested before the element is read. If 40001 is missing, the loop ends at size()
    // and the assertion below stops the test.
    while (exit < items.size() && items[exit].id != 40001)
        ++exit;
    ASSERT_LT(exit, items.size());
    EXPECT_EQ(items[exit - 1].id, 0);  // separator
    EXPECT_GT(items.size(), exit + 1); // items follow it
    bool plugins = false;
    // Only the items above 40001 are searched, so a submenu placed after it does not count.
    for (size_t i = 0; i < exit; ++i)
        plugins = plugins || (items[i].submenu && items[i].text == "Plug-ins");
    EXPECT_TRUE(plugins);
}

TEST_F(HostWindows, MenuInitPassesTheWindowProcedureWithTheMenu) {
    MainWindowSpy spy(host_.MainWindow());
    host_.InitMainMenu();
    EXPECT_EQ(Count(spy.messages, WM_INITMENUPOPUP), 1);
}

TEST_F(HostWindows, CloseFromTheMenuIsAClose) {
    host_.SendCommand(cmd::kExit);
    // Lets messages still queued after the command run, so that the shutdown is complete before it
    // is checked.
    host_.PumpMessages();
    EXPECT_TRUE(host_.IsShutDown());
    EXPECT_EQ(host_.Trace(), (std::vector<std::string>{"cmd 40001", "close"}));
}

TEST(HostResources, TheProgramCarriesTheGlyphGridAndTheCursors) {
    HINSTANCE self = GetModuleHandleA(nullptr);
    // LR_CREATEDIBSECTION keeps the bitmap's own colour depth instead of converting it to the
    // display's, which gives the 24-bit check below its meaning.
    HBITMAP glyphs = static_cast<HBITMAP>(
        LoadImageA(self, MAKEINTRESOURCEA(134), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(glyphs, nullptr);
    DIBSECTION dib{};
    // GetObjectA returns the full DIBSECTION size only for a DIB section; for another bitmap it
    // fills just the smaller BITMAP part.
    ASSERT_EQ(GetObjectA(glyphs, sizeof dib, &dib), static_cast<int>(sizeof dib));
    // 31 columns of 5 pixels make 155, and 3 rows of 6 make 18.
    EXPECT_EQ(dib.dsBm.bmWidth, 155);
    EXPECT_EQ(dib.dsBm.bmHeight, 18);
    EXPECT_EQ(dib.dsBm.bmBitsPixel, 24);

    // Cells (col, row) that must hold ink, and cells that must stay black.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, glyphs);
    // Counts the pixels of one cell that are not black and checks that each is black or the one
    // green. Cell (30, 2) covers x 150 to 154 and y 12 to 17, the last corner of the grid.
    auto inked = [dc](int col, int row) {
        int n = 0;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 5; ++x) {
                const COLORREF c = GetPixel(dc, col * 5 + x, row * 6 + y);
                EXPECT_TRUE(c == RGB(0, 0, 0) || c == RGB(0, 232, 0)) << col << "," << row;
                n += c != RGB(0, 0, 0);
            }
        return n;
    };
    struct Cell {
        int col, row;
        bool ink;
    } cells[] = {
        {0, 0, true},  {25, 0, true},  {26, 0, true}, {27, 0, true}, {28, 0, false},
        {29, 0, true}, {30, 0, false}, {0, 1, true},  {9, 1, true},  {10, 1, true},
        {11, 1, true}, {12, 1, true},  {21, 1, true}, {30, 1, true}, {0, 2, false},
        {2, 2, false}, {3, 2, true},   {4, 2, true},  {5, 2, false}, {30, 2, false},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(inked(c.col, c.row) > 0, c.ink) << c.col << "," << c.row;
    // The bitmap has to leave the device context before it can be deleted.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(glyphs);

    for (int id = 205; id <= 210; ++id)
        EXPECT_NE(LoadCursorA(self, MAKEINTRESOURCEA(id)), nullptr) << id;
}

TEST(HostBrowser, ShowsABitmapFileThatMessage241Names) {
    standin_test::ScratchDir dir("standin_browser");
    // A 4 x 4 red BMP written under a .jpg name, as a plug-in may do.
    std::vector<unsigned char> bmp(54 + 4 * 4 * 3, 0);
    // The total is 54 + 48 = 102, which fits the one size byte. A row of 4 pixels takes 12 bytes,
    // already a multiple of 4, so no row padding is needed.
    const unsigned char head[] = {'B', 'M', static_cast<unsigned char>(bmp.size()),
                                  0,   0,   0,
                                  0,   0,   0,
                                  0,   54,  0,
                                  0,   0,   40,
                                  0,   0,   0,
                                  4,   0,   0,
                                  0,   4,   0,
                                  0,   0,   1,
                                  0,   24,  0};
    // Header bytes beyond the end of this array keep the zeros the vector was filled with.
    std::copy(std::begin(head), std::end(head), bmp.begin());
    for (size_t i = 54; i < bmp.size(); i += 3)
        bmp[i + 2] = 0xFF; // BGR: red
    const std::string path = dir.File("cover.jpg");
    standin_test::WriteBytes(path, bmp);

    // Declared after dir, so the host is destroyed before the scratch file is deleted.
    StandinHost host;
    ASSERT_TRUE(host.Create());
    host.SendHostMessage(msg::kMiniBrowser, 0);
    host.SendHostMessage(msg::kMiniBrowser, reinterpret_cast<WPARAM>(path.c_str()));
    // Paints at once without going through the message queue, so the pixel can be read without
    // pumping.
    UpdateWindow(host.BrowserWindow());
    // The point is near the middle of the 275 x 232 window, so the image has to reach there and
    // not only show in a corner.
    EXPECT_EQ(standin_test::ClientPixel(host.BrowserWindow(), 137, 120), RGB(255, 0, 0));
}

} // namespace
} // namespace standin
