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
    virtual ~CTreePropertySheet() = default;
    virtual int OnMessage(CTreePropertySheet* sheet, HWND hwnd, UINT msg, WPARAM wParam,
                          LPARAM lParam);
    virtual int OnInitDialog();
    virtual void OnDestroy();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnSelChanged(const NMTREEVIEWA* notification);

    void AddPage(CTreePropertyPage* page, const char* name, int isChild);
    int Create(WORD templateId, HWND owner);
    void SelectPage(int index);

    HWND hwnd = nullptr;
    int pageCount = 0;
    CTreePropertyPage* pages[kMaxPages] = {};
};
