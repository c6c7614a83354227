/*
 * These helpers read window, tree and combo box text through fixed stack buffers and wide
 * messages, and return copies that tests can compare. ComboItems and ComboSelection both go
 * through ComboItemText, so its markers L"(too long)" and L"(none)" can turn up in their results
 * as ordinary strings.
 */
#include "ControlText.h"

namespace settings_test {

std::string Cp932(const wchar_t* text) {
    char buffer[512];
    // The length -1 makes n count the terminating null, so n - 1 drops it; a failed conversion
    // returns 0 and gives an empty string.
    int n = WideCharToMultiByte(932, 0, text, -1, buffer, sizeof buffer, nullptr, nullptr);
    return n > 0 ? std::string(buffer, n - 1) : std::string();
}

std::wstring WindowText(HWND window) {
    wchar_t buffer[512] = L"";
    GetWindowTextW(window, buffer, 512);
    return buffer;
}

std::wstring TreeItemText(HWND tree, HTREEITEM item) {
    wchar_t buffer[260] = L"";
    TVITEMW tv = {};
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = buffer;
    tv.cchTextMax = 260;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv));
    return buffer;
}

std::vector<HTREEITEM> TreeChildren(HWND tree, HTREEITEM parent) {
    std::vector<HTREEITEM> items;
    auto item = reinterpret_cast<HTREEITEM>(
        parent == TVI_ROOT
            ? SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)
            : SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(parent)));
    while (item) {
        items.push_back(item);
        item = reinterpret_cast<HTREEITEM>(
            SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)));
    }
    return items;
}

std::wstring ComboItemText(HWND combo, int index) {
    wchar_t buffer[260] = L"";
    // CB_GETLBTEXT takes no buffer size, so the length is checked first: 259 characters and the
    // null fit, 260 do not. A bad index returns CB_ERR (-1), passes here and is caught below.
    if (SendMessageW(combo, CB_GETLBTEXTLEN, index, 0) >= 260)
        return L"(too long)";
    if (SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(buffer)) == CB_ERR)
        return L"(none)";
    return buffer;
}

std::vector<std::wstring> ComboItems(HWND combo) {
    std::vector<std::wstring> items;
    int count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        items.push_back(ComboItemText(combo, i));
    return items;
}

std::wstring ComboSelection(HWND combo) {
    int selected = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
    return selected == CB_ERR ? L"(none)" : ComboItemText(combo, selected);
}

} // namespace settings_test
