// The test-facing facade: forwards to HostCore and adds the helpers that
// tests use to act as the user or as a plug-in would.
#include "StandinHost.h"

#include "HostCore.h"

namespace standin {

namespace {

// Packs client coordinates as mouse messages carry them, two signed 16-bit halves. The casts keep
// a negative value intact within its half: -5 becomes FFFB and reads back as -5.
LPARAM ClientPoint(int x, int y) {
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(x)),
                      static_cast<WORD>(static_cast<short>(y)));
}

} // namespace

StandinHost::StandinHost() : core_(new HostCore) {}

// Defined here because the unique_ptr can delete HostCore only where that class is complete; the
// header merely declares it. Shutdown may already have run, and a second call must do no harm.
StandinHost::~StandinHost() {
    core_->Shutdown(ShutdownOrder::QuitThenDestroy);
}

bool StandinHost::Create(const HostOptions& options) {
    return core_->Create(options);
}

HWND StandinHost::MainWindow() const {
    return core_->main;
}
HWND StandinHost::EqualizerWindow() const {
    return core_->equalizer;
}
HWND StandinHost::PlaylistWindow() const {
    return core_->playlist;
}
HWND StandinHost::BrowserWindow() const {
    return core_->browser;
}

void StandinHost::MoveMainWindow(int dx, int dy) {
    core_->MoveMain(dx, dy);
}

void StandinHost::DragMainWindow(int dx, int dy) {
    HWND main = core_->main;
    if (!main)
        return;
    const int x = 40, y = 5;
    // SendMessageA returns after the window procedure has handled the message, so the press is
    // dealt with before the move. The real mouse pointer does not take part.
    SendMessageA(main, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(x, y));
    SendMessageA(main, WM_MOUSEMOVE, MK_LBUTTON, ClientPoint(x + dx, y + dy));
    // The window has moved by (dx, dy): the pointer is back at the press point.
    SendMessageA(main, WM_LBUTTONUP, 0, ClientPoint(x, y));
}

HMENU StandinHost::MainMenu() const {
    return core_->menu;
}

void StandinHost::InitMainMenu() {
    // lParam 0 presents the menu as item 0 of its parent and not as the window's system menu.
    if (core_->main && core_->menu)
        SendMessageA(core_->main, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(core_->menu), 0);
}

std::vector<StandinHost::MenuItem> StandinHost::MenuItems(HMENU menu) {
    std::vector<MenuItem> items;
    // A handle that is no menu gives -1 here, and the loop then does not run.
    const int count = menu ? GetMenuItemCount(menu) : 0;
    for (int i = 0; i < count; ++i) {
        char text[256] = "";
        // Built anew for each item, because GetMenuItemInfoA overwrites cch with the length of the
        // text it found. Reusing the struct would cut the next item's text to that length.
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = sizeof text - 1;
        if (!GetMenuItemInfoA(menu, i, TRUE, &info))
            continue;
        MenuItem item{static_cast<int>(info.wID), text, info.hSubMenu};
        if (info.fType & MFT_SEPARATOR)
            item = MenuItem{0, "", nullptr};
        else if (info.hSubMenu)
            item.id = -1;
        items.push_back(item);
    }
    return items;
}

bool StandinHost::LoadPlugin(const std::string& dllPath) {
    return core_->LoadPlugin(dllPath);
}
int StandinHost::LoadPluginFolder(const std::string& dir) {
    return core_->LoadFolder(dir);
}
size_t StandinHost::PluginCount() const {
    return core_->plugins.size();
}

GeneralPurposePlugin* StandinHost::PluginRecord(size_t index) const {
    return index < core_->plugins.size() ? core_->plugins[index].record : nullptr;
}

HMODULE StandinHost::PluginModule(size_t index) const {
    return index < core_->plugins.size() ? core_->plugins[index].module : nullptr;
}

std::string StandinHost::PluginDescription(size_t index) const {
    GeneralPurposePlugin* record = PluginRecord(index);
    // Guards both pointers: the index may be past the last plug-in, and a std::string must not be
    // built from a null description.
    return record && record->description ? record->description : "";
}

void StandinHost::Shutdown(ShutdownOrder order) {
    core_->Shutdown(order);
}
bool StandinHost::IsShutDown() const {
    return core_->shutDown;
}
bool StandinHost::CloseRequested() const {
    return core_->closeRequested;
}

void StandinHost::SetPlaylist(const std::vector<std::string>& paths, int current) {
    // Sync before the engine is touched and Changed after it: the playback commands below that
    // alter entry, state or position keep this same order, and a new one should too.
    core_->Sync();
    core_->engine.SetPlaylist(paths, current);
    core_->Changed();
}

int StandinHost::CurrentIndex() const {
    return core_->engine.Current();
}

void StandinHost::SetCurrentIndex(int index) {
    core_->Sync();
    core_->engine.Select(index);
    core_->Changed();
}

void StandinHost::Play() {
    core_->Sync();
    core_->engine.Play();
    core_->Changed();
}

void StandinHost::TogglePause() {
    core_->Sync();
    core_->engine.TogglePause();
    core_->Changed();
}

void StandinHost::Stop() {
    core_->Sync();
    core_->engine.Stop();
    core_->Changed();
}

void StandinHost::Next() {
    core_->Sync();
    core_->engine.Next();
    core_->Changed();
}

void StandinHost::Previous() {
    core_->Sync();
    core_->engine.Previous();
    core_->Changed();
}

void StandinHost::SetOutputTime(int ms) {
    core_->Sync();
    // The result is dropped: while stopped nothing happens, and a time at or past the end moves on
    // as the end of the stream does.
    core_->engine.JumpTo(ms);
    core_->Changed();
}

PlayState StandinHost::State() const {
    core_->Sync();
    // The cast holds only while both enums use the same numbers: 0 stopped, 1 playing, 3 paused.
    return static_cast<PlayState>(core_->engine.GetState());
}

int StandinHost::OutputTime() const {
    core_->Sync();
    return core_->engine.OutputTime();
}

bool StandinHost::Shuffle() const {
    return core_->engine.Shuffle();
}
bool StandinHost::Repeat() const {
    return core_->engine.Repeat();
}
void StandinHost::SetShuffle(bool on) {
    core_->engine.SetShuffle(on);
}
void StandinHost::SetRepeat(bool on) {
    core_->engine.SetRepeat(on);
}
int StandinHost::CurrentStreamLength() const {
    // The first request for an entry may have to read its whole file, as the engine maps frames on
    // demand and then keeps the result.
    return core_->engine.StreamLengthMs();
}
int StandinHost::CurrentSampleRate() const {
    return core_->engine.SampleRate();
}
void StandinHost::AdvanceClock(int ms) {
    core_->Advance(ms);
}

DecodePosition StandinHost::Decoding() const {
    core_->Sync();
    return core_->engine.Decoding();
}

const std::vector<DecodeEvent>& StandinHost::DecodeLog() const {
    core_->Sync();
    // Refers to the engine's own vector, which only gets appended to. Copy it to compare the log
    // before and after further playback, since growth can also invalidate pointers to its
    // elements.
    return core_->engine.DecodeLog();
}

LRESULT StandinHost::SendHostMessage(int number, WPARAM wParam) {
    // The message number travels in lParam and its argument in wParam. Without a main window the
    // answer is 0, which looks the same as a message answered with 0.
    return core_->main ? SendMessageA(core_->main, WM_USER, wParam, number) : 0;
}

LRESULT StandinHost::SendCommand(WPARAM id) {
    return core_->main ? SendMessageA(core_->main, WM_COMMAND, id, 0) : 0;
}

const std::vector<LogEntry>& StandinHost::Log() const {
    return core_->log;
}
void StandinHost::ClearLog() {
    core_->log.clear();
}

int StandinHost::CountMessages(int number) const {
    int n = 0;
    for (const LogEntry& e : core_->log)
        n += e.kind == LogKind::Message && e.number == static_cast<uint32_t>(number);
    return n;
}

int StandinHost::CountCommands(uint32_t id) const {
    int n = 0;
    for (const LogEntry& e : core_->log)
        n += e.kind == LogKind::Command && e.number == id;
    return n;
}

const LogEntry* StandinHost::FindMessage(int number, size_t from) const {
    // A start at or past the end finds nothing. To look for the next match, pass the found entry's
    // index plus one. The pointer leads into the log and goes stale once the log grows or is
    // cleared.
    for (size_t i = from; i < core_->log.size(); ++i)
        if (core_->log[i].kind == LogKind::Message &&
            core_->log[i].number == static_cast<uint32_t>(number))
            return &core_->log[i];
    return nullptr;
}

const LogEntry* StandinHost::FindCommand(uint32_t id, size_t from) const {
    for (size_t i = from; i < core_->log.size(); ++i)
        if (core_->log[i].kind == LogKind::Command && core_->log[i].number == id)
            return &core_->log[i];
    return nullptr;
}

std::vector<std::string> StandinHost::Trace(bool withQueries) const {
    std::vector<std::string> lines;
    for (const LogEntry& e : core_->log)
        if (withQueries || !IsQueryEntry(e))
            lines.push_back(FormatLogEntry(e));
    return lines;
}

std::string StandinHost::BrowserFile() const {
    return core_->browserFile;
}
int StandinHost::BrowserOpenCount() const {
    return core_->browserOpenCount;
}
bool StandinHost::BrowserShowsPicture() const {
    return !core_->picture.Empty();
}

void StandinHost::PumpMessages() {
    MSG message;
    // The null window takes in messages for all windows of this thread and those posted to the
    // thread itself.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // PeekMessageA has already removed WM_QUIT, so it is posted again with its exit code.
            // The loop must then leave at once, or it would fetch the same message forever.
            PostQuitMessage(static_cast<int>(message.wParam)); // for Run()
            break;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
        core_->AfterDispatch();
    }
    // Runs once more after the loop, so that pending work is done even if no message was waiting.
    core_->AfterDispatch();
}

void StandinHost::PumpFor(int ms) {
    const DWORD start = GetTickCount();
    for (;;) {
        PumpMessages();
        // Unsigned subtraction stays right when the tick count wraps: from FFFFFFF0 to 00000010 is
        // 32 ms. The check follows the pump, so even 0 ms handles the messages already waiting.
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= static_cast<DWORD>(ms))
            break;
        // Sleeps without any handles until new input arrives or the remaining time is up. The wait
        // cannot underflow, as elapsed is below ms here.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, ms - elapsed, QS_ALLINPUT);
    }
}

int StandinHost::Run() {
    core_->options.quitLoopOnClose = true;
    MSG message;
    // Needed before the first GetMessageA, which blocks: a close requested earlier would otherwise
    // wait for some unrelated message.
    core_->AfterDispatch();
    // GetMessageA gives 0 for WM_QUIT and -1 for an error, so the test for more than 0 ends the
    // loop on both.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
        core_->AfterDispatch();
    }
    return static_cast<int>(message.wParam);
}

} // namespace standin
