// Reading the settings dialog's controls back as UTF-16, so that expectations
// are written as wide literals. Needs nothing of the plug-in: the tests that
// drive the real DLL in the stand-in host use it too.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

namespace settings_test {

// Text in code page 932, as the plug-in hands it to ANSI calls.
std::string Cp932(const wchar_t* text);

std::wstring WindowText(HWND window);
std::wstring TreeItemText(HWND tree, HTREEITEM item);
// The tree's top-level items, or the children of `parent`, in order.
std::vector<HTREEITEM> TreeChildren(HWND tree, HTREEITEM parent = TVI_ROOT);
std::wstring ComboItemText(HWND combo, int index);
std::vector<std::wstring> ComboItems(HWND combo);
// The selected item's text, or L"(none)".
std::wstring ComboSelection(HWND combo);

} // namespace settings_test
