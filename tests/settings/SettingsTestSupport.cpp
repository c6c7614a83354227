/*
 * Lets a test work the settings sheet as a user and the plug-in would, without a message loop of
 * its own. Button presses are sent synchronously, so their effects are complete on return, while
 * PumpMessages handles whatever was posted. The tree view class has to be registered before a
 * sheet is created, and the pages added before it opens.
 */
#include "SettingsTestSupport.h"

#include "mainwnd/MainWnd.h"
#include "settings/ResourceModule.h"
#include "resources/StringTable.h"

namespace settings_test {

namespace {

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

} // namespace

void PumpMessages() {
    MSG msg;
    // PeekMessage returns at once when the queue is empty, so this never waits for a message to
    // come.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void PressButton(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

OwnerWindow::OwnerWindow() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = OwnerProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    // A system colour used as a class brush has to be passed as its index plus one.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "SettingsTestOwner";
    RegisterClassA(&wc); // a second registration fails harmlessly
    m_hwnd = CreateWindowExA(0, "SettingsTestOwner", "owner", WS_POPUP | WS_VISIBLE, 40, 40, 275,
                             116, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    PumpMessages();
}

OwnerWindow::~OwnerWindow() {
    DestroyWindow(m_hwnd);
    PumpMessages();
}

RecordingPage::RecordingPage(std::vector<std::string>* log, const char* tag, WORD dialogTemplate)
    : CTreePropertyPage(dialogTemplate, tag, 0), m_log(log), m_tag(tag) {}

void InitTreeControls() {
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&classes);
}

void AddPluginPages(CTreePropertySheet& sheet, CMainWnd& plugin) {
    // One buffer serves all three names in turn, so a name has to be copied during AddPage.
    char name[64];
    LoadResourceText(IDS_PAGE_DISPLAY, name, sizeof name);
    sheet.AddPage(&plugin.m_DisplayPage, name, 0);
    LoadResourceText(IDS_PAGE_OPTIONS, name, sizeof name);
    sheet.AddPage(&plugin.m_OptionsPage, name, 0);
    LoadResourceText(IDS_PAGE_ABOUT, name, sizeof name);
    sheet.AddPage(&plugin.m_AboutPage, name, 0);
}

} // namespace settings_test
