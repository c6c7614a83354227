// Placeholder bodies: the interface is fixed, the host behind it follows.
#include "StandinHost.h"

namespace standin {

class HostCore {
public:
    std::vector<LogEntry> log;
    std::vector<std::string> playlist;
};

StandinHost::StandinHost() : core_(new HostCore) {}
StandinHost::~StandinHost() = default;
bool StandinHost::Create(const HostOptions&) {
    return false;
}
HWND StandinHost::MainWindow() const {
    return nullptr;
}
HWND StandinHost::EqualizerWindow() const {
    return nullptr;
}
HWND StandinHost::PlaylistWindow() const {
    return nullptr;
}
HWND StandinHost::BrowserWindow() const {
    return nullptr;
}
HWND StandinHost::FindThreadWindow(const char*) {
    return nullptr;
}
void StandinHost::MoveMainWindow(int, int) {}
void StandinHost::DragMainWindow(int, int) {}
HMENU StandinHost::MainMenu() const {
    return nullptr;
}
void StandinHost::InitMainMenu() {}
void StandinHost::OpenMainMenu(POINT) {}
std::vector<StandinHost::MenuItem> StandinHost::MenuItems(HMENU) {
    return {};
}
bool StandinHost::LoadPlugin(const std::string&) {
    return false;
}
int StandinHost::LoadPluginFolder(const std::string&) {
    return 0;
}
size_t StandinHost::PluginCount() const {
    return 0;
}
GeneralPurposePlugin* StandinHost::PluginRecord(size_t) const {
    return nullptr;
}
HMODULE StandinHost::PluginModule(size_t) const {
    return nullptr;
}
std::string StandinHost::PluginDescription(size_t) const {
    return {};
}
void StandinHost::ConfigPlugin(size_t) {}
void StandinHost::Shutdown(ShutdownOrder) {}
bool StandinHost::IsShutDown() const {
    return true;
}
bool StandinHost::CloseRequested() const {
    return false;
}
void StandinHost::SetPlaylist(const std::vector<std::string>& paths, int) {
    core_->playlist = paths;
}
void StandinHost::AddToPlaylist(const std::string& path) {
    core_->playlist.push_back(path);
}
std::vector<std::string> StandinHost::Playlist() const {
    return core_->playlist;
}
int StandinHost::CurrentIndex() const {
    return 0;
}
void StandinHost::SetCurrentIndex(int) {}
void StandinHost::Play() {}
void StandinHost::TogglePause() {}
void StandinHost::Stop() {}
void StandinHost::Next() {}
void StandinHost::Previous() {}
void StandinHost::SetOutputTime(int) {}
PlayState StandinHost::State() const {
    return PlayState::Stopped;
}
int StandinHost::OutputTime() const {
    return -1;
}
bool StandinHost::Shuffle() const {
    return false;
}
bool StandinHost::Repeat() const {
    return false;
}
void StandinHost::SetShuffle(bool) {}
void StandinHost::SetRepeat(bool) {}
int StandinHost::CurrentStreamLength() const {
    return 0;
}
int StandinHost::CurrentSampleRate() const {
    return 0;
}
void StandinHost::AdvanceClock(int) {}
LRESULT StandinHost::SendHostMessage(int, WPARAM) {
    return 0;
}
LRESULT StandinHost::SendCommand(WPARAM) {
    return 0;
}
const std::vector<LogEntry>& StandinHost::Log() const {
    return core_->log;
}
void StandinHost::ClearLog() {
    core_->log.clear();
}
int StandinHost::CountMessages(int) const {
    return 0;
}
int StandinHost::CountCommands(uint32_t) const {
    return 0;
}
const LogEntry* StandinHost::FindMessage(int, size_t) const {
    return nullptr;
}
const LogEntry* StandinHost::FindCommand(uint32_t, size_t) const {
    return nullptr;
}
std::vector<std::string> StandinHost::Trace(bool) const {
    return {};
}
std::string StandinHost::BrowserFile() const {
    return {};
}
int StandinHost::BrowserOpenCount() const {
    return 0;
}
void StandinHost::PumpMessages() {}
void StandinHost::PumpFor(int) {}
int StandinHost::Run() {
    return 0;
}

} // namespace standin
