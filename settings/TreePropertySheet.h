// The modeless settings dialog: a tree of page names, the selected page beside
// it, OK and CANCEL below the tree. Holds up to 16 pages (not owned).
#pragma once

#include <windows.h>
#include <commctrl.h>

class CTreePropertyPage;

class CTreePropertySheet {
public:
    static constexpr int kMaxPages = 16;

    CTreePropertySheet() = default;
    CTreePropertySheet(const CTreePropertySheet&) = delete;
    CTreePropertySheet& operator=(const CTreePropertySheet&) = delete;

    // Virtual operations in slot order.
    // Leaves an open window alone, but unbinds it: the dialog procedure no
    // longer finds the object, and the keyboard hook stops.
    virtual ~CTreePropertySheet();
    virtual int OnMessage(CTreePropertySheet* sheet, HWND hwnd, UINT msg, WPARAM wParam,
                          LPARAM lParam);
    virtual int OnInitDialog();
    virtual void OnDestroy();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnSelChanged(const NMTREEVIEWA* notification);

    // Appends the page and names it; a 17th page is ignored.
    void AddPage(CTreePropertyPage* page, const char* name, int isChild);
    // Creates and shows the sheet with the first page; 0 when the dialog
    // cannot be created.
    int Create(WORD templateId, HWND owner);
    // Makes page `index` the tree's caret item; the selection-change
    // notification then shows the page.
    void SelectPage(int index);

    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    // The sheet whose dialog is being created, while CreateDialogParam runs.
    static CTreePropertySheet* creatingSheet;

    HWND hwnd = nullptr;
    int pageCount = 0;
    CTreePropertyPage* pages[kMaxPages] = {};
};
