// The base of every page of the settings dialog: a child dialog of its own,
// bound to its object through the window property "CTreePropertyPage".
#pragma once

#include <windows.h>
#include <commctrl.h>

class CTreePropertyPage {
public:
    CTreePropertyPage(WORD templateId, const char* name, int isChild);
    CTreePropertyPage(const CTreePropertyPage&) = delete;
    CTreePropertyPage& operator=(const CTreePropertyPage&) = delete;

    // Virtual operations in slot order.
    // Leaves an open window alone, but unbinds it from the object.
    virtual ~CTreePropertyPage();
    virtual int OnMessage(CTreePropertyPage* page, HWND hwnd, UINT msg, WPARAM wParam,
                          LPARAM lParam);
    virtual int OnInitDialog();
    virtual void OnDestroy();
    virtual void OnOK() {}
    virtual void OnCancel() {}

    // Copies the name (at most 259 characters) and sets isChild.
    void SetName(const char* name, int isChild);
    // Creates and shows the page's dialog window as a child of `parent`;
    // 1 on success, 0 when the dialog cannot be created.
    int Create(HWND parent);
    // Replaces the window procedure of control `itemId`, keeping the old one
    // in the control's property "OldWndProc"; with `propName`, also sets that
    // property to `propData`. 0 when the page has no such control.
    int SubclassItem(int itemId, WNDPROC wndProc, const char* propName, HANDLE propData);

    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    // The page whose dialog is being created, while CreateDialogParam runs:
    // the dialog procedure finds its object through it before the window
    // property exists.
    static CTreePropertyPage* creatingPage;

    HWND hwnd = nullptr;
    int isChild = 0;
    HTREEITEM treeItem = nullptr;
    char pageName[260];
    WORD templateId;
};
