// standin-host.exe: the stand-in host as a program.
//
//   standin-host.exe [options] [files...]
//     --plugins DIR          load gen_*.dll from DIR (default: Plugins beside the EXE)
//     --play                 start playing the first file
//     --repeat, --shuffle    the host's own repeat and shuffle
//     --at X,Y               main window position (default 0,0)
//     --browser-at X,Y       mini browser position (default: below the playlist editor)
//     --browser-size W,H     mini browser size (default 275,232)
//     --playlist-height H    playlist editor height (default 116)
//     --send-after S CLASS N after S seconds send WM_USER with lParam N to the
//                            window of class CLASS (for example MorvelList 14:
//                            next track); may be repeated
//     --command-after S ID   after S seconds post WM_COMMAND ID to the main
//                            window, as a menu choice does (for example 25725:
//                            a plug-in's settings entry); may be repeated
//     --exit-after S         close the host after S seconds
//     --destroy-first        at close, destroy the main window before the
//                            plug-ins' quit routines run
//     --log                  print every message and command received to stdout,
//                            and each archive member as its decoding begins
//                            ("decode ENTRY MEMBER NAME")
//     --settings-folder DIR  the folder message 335 names (default: Settings
//                            beside the EXE)
//     --no-settings-folder   answer message 335 with 0, as a host without one
//     --no-wide-path         answer message 214 with 0, as a host without it
//                            (the plug-in then reads the ANSI path of 211)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <shellapi.h>

#include "PathText.h"
#include "StandinHost.h"
#include "common/FindThreadWindow.h"

namespace {

// WM_USER with lParam = code to the first window of a class, or (with an
// empty class name) WM_COMMAND with wParam = code to the host main window.
struct DelayedSend {
    std::string className;
    LPARAM code;
};

standin::StandinHost* g_host = nullptr;
std::map<UINT_PTR, DelayedSend> g_sends;
UINT_PTR g_exitTimer = 0;

void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    if (id == g_exitTimer) {
        PostMessageA(g_host->MainWindow(), WM_CLOSE, 0, 0);
        return;
    }
    auto it = g_sends.find(id);
    if (it == g_sends.end())
        return;
    if (it->second.className.empty()) {
        std::printf("command-after: %ld\n", static_cast<long>(it->second.code));
        std::fflush(stdout);
        PostMessageA(g_host->MainWindow(), WM_COMMAND, static_cast<WPARAM>(it->second.code), 0);
        g_sends.erase(it);
        return;
    }
    HWND target = FindThreadWindow(it->second.className.c_str());
    std::printf("send-after: %s %s %ld\n", it->second.className.c_str(),
                target ? "found" : "missing", static_cast<long>(it->second.code));
    std::fflush(stdout);
    if (target)
        SendMessageA(target, WM_USER, 0, it->second.code);
    g_sends.erase(it);
}

UINT MsOf(const char* seconds) {
    return static_cast<UINT>(std::atof(seconds) * 1000.0);
}

bool ParsePair(const char* text, int& a, int& b) {
    return std::sscanf(text, "%d,%d", &a, &b) == 2;
}

// Arguments arrive in UTF-16 and are kept in UTF-8, so that file names
// outside the ANSI code page survive.
std::string FullPath(const std::string& path) {
    const std::wstring wide = standin::Utf8ToWide(path);
    wchar_t full[MAX_PATH * 2] = L"";
    const DWORD n = GetFullPathNameW(wide.c_str(), MAX_PATH * 2, full, nullptr);
    return n > 0 && n < MAX_PATH * 2 ? standin::WideToUtf8(full) : path;
}

std::vector<std::string> Arguments() {
    std::vector<std::string> args;
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            args.push_back(standin::WideToUtf8(wide[i]));
        LocalFree(wide);
    }
    return args;
}

std::string ExeFolder() {
    char path[MAX_PATH * 2] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    char* slash = std::strrchr(path, '\\'); // the EXE's own name is ASCII
    if (slash)
        *slash = '\0';
    return path;
}

void Usage() {
    std::fprintf(stderr,
                 "usage: standin-host.exe [--plugins DIR] [--play] [--repeat] [--shuffle]\n"
                 "  [--at X,Y] [--browser-at X,Y] [--browser-size W,H] [--playlist-height H]\n"
                 "  [--send-after S CLASS N]... [--command-after S ID]... [--exit-after S]\n"
                 "  [--destroy-first] [--log] [--settings-folder DIR | --no-settings-folder]\n"
                 "  [--no-wide-path]\n"
                 "  [files...]\n");
}

} // namespace

int main() {
    const std::vector<std::string> args = Arguments();
    const int argc = static_cast<int>(args.size());
    std::vector<const char*> argvText;
    for (const std::string& a : args)
        argvText.push_back(a.c_str());
    const char* const* argv = argvText.data();
    standin::HostOptions options;
    options.virtualClock = false;
    options.suppressDialogs = false;
    options.quitLoopOnClose = true;
    options.pluginDir = ExeFolder() + "\\Plugins";
    options.settingsFolder = ExeFolder() + "\\Settings";
    bool play = false;
    std::vector<std::pair<UINT, DelayedSend>> sends;
    UINT exitAfter = 0;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--plugins" && hasValue) {
            options.pluginDir = standin::Utf8ToAnsi(FullPath(argv[++i]));
        } else if (arg == "--play") {
            play = true;
        } else if (arg == "--repeat") {
            options.repeat = true;
        } else if (arg == "--shuffle") {
            options.shuffle = true;
        } else if (arg == "--at" && hasValue && ParsePair(argv[i + 1], options.x, options.y)) {
            ++i;
        } else if (arg == "--browser-at" && hasValue &&
                   ParsePair(argv[i + 1], options.browserX, options.browserY)) {
            options.browserAtDefault = false;
            ++i;
        } else if (arg == "--browser-size" && hasValue &&
                   ParsePair(argv[i + 1], options.browserWidth, options.browserHeight)) {
            ++i;
        } else if (arg == "--playlist-height" && hasValue) {
            options.playlistHeight = std::atoi(argv[++i]);
        } else if (arg == "--send-after" && i + 3 < argc) {
            sends.push_back({MsOf(argv[i + 1]), DelayedSend{argv[i + 2], std::atol(argv[i + 3])}});
            i += 3;
        } else if (arg == "--command-after" && i + 2 < argc) {
            sends.push_back({MsOf(argv[i + 1]), DelayedSend{"", std::atol(argv[i + 2])}});
            i += 2;
        } else if (arg == "--exit-after" && hasValue) {
            exitAfter = MsOf(argv[++i]);
        } else if (arg == "--destroy-first") {
            options.closeOrder = standin::ShutdownOrder::DestroyThenQuit;
        } else if (arg == "--log") {
            options.echoLog = true;
        } else if (arg == "--settings-folder" && hasValue) {
            options.settingsFolder = standin::Utf8ToAnsi(FullPath(argv[++i]));
        } else if (arg == "--no-wide-path") {
            options.answerWidePath = false;
        } else if (arg == "--no-settings-folder") {
            options.settingsFolder.clear();
        } else if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
            Usage();
            return 2;
        } else {
            options.playlist.push_back(FullPath(argv[i]));
        }
    }

    standin::StandinHost host;
    g_host = &host;
    if (!host.Create(options)) {
        std::fprintf(stderr, "standin-host: cannot create the host windows\n");
        return 1;
    }
    std::printf("standin-host: %d plug-in(s) from %s\n", static_cast<int>(host.PluginCount()),
                options.pluginDir.c_str());
    for (size_t i = 0; i < host.PluginCount(); ++i)
        std::printf("  %s\n", host.PluginDescription(i).c_str());
    std::fflush(stdout);
    if (play)
        host.Play();
    for (const auto& send : sends)
        g_sends[SetTimer(nullptr, 0, send.first, OnTimer)] = send.second;
    if (exitAfter)
        g_exitTimer = SetTimer(nullptr, 0, exitAfter, OnTimer);
    const int code = host.Run();
    std::printf("standin-host: closed\n");
    std::fflush(stdout);
    return code;
}
