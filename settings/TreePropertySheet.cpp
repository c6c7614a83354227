/*
 * Runs a modeless dialog in which a tree selects the page dialog to be shown. Pages have to be
 * added before Create, because the tree is filled from the page array once, during WM_INITDIALOG.
 * Create then selects page 0, and the tree's notification comes back through DialogProc to
 * OnSelChanged, which creates the page's window on its first selection and merely shows it later.
 * A page without a window is left out of OnOK and OnCancel. A window property ties the window to
 * its object, and creatingSheet takes its place during creation.
 */
#include "settings/TreePropertySheet.h"

#include "resource.h"
#include "settings/DialogKeyboard.h"
#include "settings/ResourceModule.h"
#include "settings/TreePropertyPage.h"

namespace {

const char kSheetProperty[] = "CTreePropertySheet";

// OnInitDialog stores the page pointer in the item's lParam. It is null where the notification
// names no item, as for the old item of the first selection.
CTreePropertyPage* PageOf(const TVITEMA& item) {
    return reinterpret_cast<CTreePropertyPage*>(item.lParam);
}

} // namespace

CTreePropertySheet* CTreePropertySheet::creatingSheet = nullptr;

// OnDestroy clears hwnd, so this does nothing when WM_DESTROY has been handled before.
CTreePropertySheet::~CTreePropertySheet() {
    CTreePropertySheet::OnDestroy();
}

int CTreePropertySheet::OnMessage(CTreePropertySheet*, HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

int CTreePropertySheet::OnInitDialog() {
    HWND tree = GetDlgItem(hwnd, IDC_PAGETREE);
    // The latest top-level item, parent of the child pages after it. A child page ahead of any
    // top-level page lands at the root.
    HTREEITEM lastTop = TVI_ROOT;
    for (int i = 0; i < pageCount; ++i) {
        CTreePropertyPage* page = pages[i];
        TVINSERTSTRUCTA insert = {};
        // The array order shapes the tree: pages with isChild 0, 1, 1, 0 give two top-level items,
        // the first with two children.
        insert.hParent = page->isChild ? lastTop : TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = page->pageName;
        insert.item.lParam = reinterpret_cast<LPARAM>(page);
        auto item = reinterpret_cast<HTREEITEM>(
            SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
        if (!page->isChild) {
            SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(lastTop));
            lastTop = item;
        }
        // An item without children cannot be expanded, so this is repeated after each insertion.
        SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(lastTop));
        page->treeItem = item;
    }
    return 1;
}

void CTreePropertySheet::OnDestroy() {
    if (hwnd) {
        RemovePropA(hwnd, kSheetProperty);
        DialogKeyboard::Detach(hwnd);
    }
    hwnd = nullptr;
}

void CTreePropertySheet::OnOK() {
    for (int i = 0; i < pageCount; ++i)
        if (pages[i]->hwnd)
            pages[i]->OnOK();
    // The pages are told first, because destroying the sheet destroys its child windows, the
    // pages, as well.
    DestroyWindow(hwnd);
}

void CTreePropertySheet::OnCancel() {
    for (int i = 0; i < pageCount; ++i)
        if (pages[i]->hwnd)
            pages[i]->OnCancel();
    DestroyWindow(hwnd);
}

void CTreePropertySheet::OnSelChanged(const NMTREEVIEWA* notification) {
    CTreePropertyPage* old = PageOf(notification->itemOld);
    if (old && old->hwnd)
        ShowWindow(old->hwnd, SW_HIDE);
    CTreePropertyPage* page = PageOf(notification->itemNew);
    if (!page)
        return;
    if (!page->hwnd) {
        // When this fails the old page is already hidden, so the page area stays empty.
        if (!page->Create(hwnd))
            return;
        // Pages take the place that control 1002 marks on the sheet.
        RECT frame;
        HWND marker = GetDlgItem(hwnd, IDC_PAGEFRAME);
        if (marker && GetWindowRect(marker, &frame)) {
            // A child window is placed in its parent's client coordinates, but GetWindowRect gives
            // screen ones. With the client origin at screen (100, 80) and the marker at (260, 95),
            // the page goes to (160, 15).
            POINT topLeft = {frame.left, frame.top};
            ScreenToClient(hwnd, &topLeft);
            SetWindowPos(page->hwnd, nullptr, topLeft.x, topLeft.y, frame.right - frame.left,
                         frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    ShowWindow(page->hwnd, SW_SHOW);
}

void CTreePropertySheet::AddPage(CTreePropertyPage* page, const char* name, int isChild) {
    if (!page || pageCount >= kMaxPages)
        return;
    pages[pageCount++] = page;
    // A null name keeps the page's present name, while isChild is overwritten either way.
    page->SetName(name, isChild);
}

int CTreePropertySheet::Create(WORD templateId, HWND owner) {
    creatingSheet = this;
    HWND window =
        CreateDialogParamA(ResourceModule(), MAKEINTRESOURCEA(templateId), owner, DialogProc, 0);
    creatingSheet = nullptr;
    if (!window)
        return 0;
    hwnd = window;
    SetPropA(window, kSheetProperty, this);
    DialogKeyboard::Attach(window);
    // Needs the property set above: creatingSheet is null again, so the notification sent by the
    // tree finds the sheet through the property alone.
    SelectPage(0);
    ShowWindow(window, SW_SHOW);
    return 1;
}

void CTreePropertySheet::SelectPage(int index) {
    if (!hwnd || index < 0 || index >= pageCount)
        return;
    SendDlgItemMessageA(hwnd, IDC_PAGETREE, TVM_SELECTITEM, TVGN_CARET,
                        reinterpret_cast<LPARAM>(pages[index]->treeItem));
}

// OnMessage sees a message first, and a nonzero result ends its handling. An override that claims
// WM_INITDIALOG or WM_DESTROY thereby also suppresses OnInitDialog or OnDestroy.
INT_PTR CALLBACK CTreePropertySheet::DialogProc(HWND window, UINT msg, WPARAM wParam,
                                                LPARAM lParam) {
    auto* sheet = static_cast<CTreePropertySheet*>(GetPropA(window, kSheetProperty));
    if (!sheet)
        sheet = creatingSheet;
    if (!sheet)
        return FALSE;
    if (sheet->OnMessage(sheet, window, msg, wParam, lParam))
        return TRUE;
    switch (msg) {
        case WM_INITDIALOG:
            sheet->hwnd = window;
            return sheet->OnInitDialog();
        case WM_DESTROY:
            sheet->OnDestroy();
            return FALSE;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            // The A and W forms of the notification share one layout up to the
            // item data, which is all the sheet reads.
            if (header->idFrom == IDC_PAGETREE &&
                (header->code == TVN_SELCHANGEDA || header->code == TVN_SELCHANGEDW))
                sheet->OnSelChanged(reinterpret_cast<const NMTREEVIEWA*>(lParam));
            return FALSE;
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:
                    sheet->OnOK();
                    return TRUE;
                case IDCANCEL:
                    sheet->OnCancel();
                    return TRUE;
                default:
                    return FALSE;
            }
        default:
            return FALSE;
    }
}
