// Helpers for driving the settings dialog in tests: a plain owner window, the
// pages of a plug-in object registered as the plug-in does, and readers that
// take texts back as UTF-16 so that expectations are written as wide literals.
// Each test makes its own plug-in object, so every test starts from the
// defaults of a fresh installation.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "ControlText.h"
#include "settings/TreePropertyPage.h"
#include "settings/TreePropertySheet.h"

class CMainWnd;

namespace settings_test {

// Handles every pending message of the thread.
void PumpMessages();

// Presses a sheet button as a click does: WM_COMMAND with BN_CLICKED.
void PressButton(HWND dialog, int id);

// A plain visible top-level window at (40, 40) that owns the sheet.
class OwnerWindow {
public:
    OwnerWindow();
    ~OwnerWindow();
    OwnerWindow(const OwnerWindow&) = delete;
    OwnerWindow& operator=(const OwnerWindow&) = delete;
    HWND hwnd() const { return m_hwnd; }

private:
    HWND m_hwnd;
};

// A page that writes "ok:<tag>" and "cancel:<tag>" into a shared log.
class RecordingPage : public CTreePropertyPage {
public:
    RecordingPage(std::vector<std::string>* log, const char* tag, WORD dialogTemplate);
    void OnOK() override { m_log->push_back("ok:" + m_tag); }
    void OnCancel() override { m_log->push_back("cancel:" + m_tag); }

private:
    std::vector<std::string>* m_log;
    std::string m_tag;
};

// Makes sure the tree view class exists, as OpenSettings does.
void InitTreeControls();

// Registers the three pages of `plugin` on `sheet` as CMainWnd::Create does.
void AddPluginPages(CTreePropertySheet& sheet, CMainWnd& plugin);

} // namespace settings_test
