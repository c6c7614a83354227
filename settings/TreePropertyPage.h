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
    virtual ~CTreePropertyPage() = default;
    virtual int OnMessage(CTreePropertyPage* page, HWND hwnd, UINT msg, WPARAM wParam,
                          LPARAM lParam);
    virtual int OnInitDialog();
    virtual void OnDestroy();
    virtual void OnOK() {}
    virtual void OnCancel() {}

    void SetName(const char* name, int isChild);
    int Create(HWND parent);
    int SubclassItem(int itemId, WNDPROC wndProc, const char* propName, HANDLE propData);

    HWND hwnd = nullptr;
    int isChild = 0;
    HTREEITEM treeItem = nullptr;
    char pageName[260];
    WORD templateId;
};
