#include "settings/TreePropertyPage.h"

#include "settings/ResourceModule.h"

namespace {

const char kPageProperty[] = "CTreePropertyPage";
const char kOldWndProcProperty[] = "OldWndProc";

void CopyName(char (&target)[260], const char* name) {
    lstrcpynA(target, name, sizeof target);
}

} // namespace

CTreePropertyPage* CTreePropertyPage::creatingPage = nullptr;

CTreePropertyPage::CTreePropertyPage(WORD id, const char* name, int child)
    : isChild(child), templateId(id) {
    CopyName(pageName, name ? name : "UnknowPagename");
}

CTreePropertyPage::~CTreePropertyPage() {
    if (hwnd)
        RemovePropA(hwnd, kPageProperty);
}

int CTreePropertyPage::OnMessage(CTreePropertyPage*, HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

int CTreePropertyPage::OnInitDialog() {
    return 0;
}

void CTreePropertyPage::OnDestroy() {
    if (hwnd)
        RemovePropA(hwnd, kPageProperty);
    hwnd = nullptr;
}

void CTreePropertyPage::SetName(const char* name, int child) {
    if (name)
        CopyName(pageName, name);
    isChild = child;
}

int CTreePropertyPage::Create(HWND parent) {
    creatingPage = this;
    HWND window =
        CreateDialogParamA(ResourceModule(), MAKEINTRESOURCEA(templateId), parent, DialogProc, 0);
    creatingPage = nullptr;
    if (!window)
        return 0;
    // The initialisation message has set hwnd already, unless OnMessage took
    // it over; the page must know its window either way.
    hwnd = window;
    // Tab and the arrow keys of the sheet go on into the page's controls.
    SetWindowLongA(window, GWL_EXSTYLE, GetWindowLongA(window, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
    SetPropA(window, kPageProperty, this);
    ShowWindow(window, SW_SHOW);
    return 1;
}

int CTreePropertyPage::SubclassItem(int itemId, WNDPROC wndProc, const char* propName,
                                    HANDLE propData) {
    HWND item = hwnd ? GetDlgItem(hwnd, itemId) : nullptr;
    if (!item)
        return 0;
    // The properties go on before the new procedure, so that it finds them
    // from its very first message.
    LONG_PTR old = GetWindowLongPtrA(item, GWLP_WNDPROC);
    SetPropA(item, kOldWndProcProperty, reinterpret_cast<HANDLE>(old));
    if (propName)
        SetPropA(item, propName, propData);
    SetWindowLongPtrA(item, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(wndProc));
    return 1;
}

INT_PTR CALLBACK CTreePropertyPage::DialogProc(HWND window, UINT msg, WPARAM wParam,
                                               LPARAM lParam) {
    auto* page = static_cast<CTreePropertyPage*>(GetPropA(window, kPageProperty));
    if (!page)
        page = creatingPage;
    if (!page)
        return FALSE;
    if (page->OnMessage(page, window, msg, wParam, lParam))
        return TRUE;
    switch (msg) {
        case WM_INITDIALOG:
            page->hwnd = window;
            return page->OnInitDialog();
        case WM_DESTROY:
            page->OnDestroy();
            return FALSE;
        default:
            return FALSE;
    }
}
