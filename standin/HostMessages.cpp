// What the host main window does with the host messages and host commands
// it receives, and the log it keeps of them.
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "HostCore.h"
#include "PathText.h"

#include <commdlg.h>

namespace standin {
namespace {

constexpr size_t kMaxPathText = 4096; // bound on texts read from a sender

// Copies up to the terminator or the bound, whichever comes first. The address must be readable in
// this process and not null; the caller tests for 0.
std::string BoundedText(WPARAM address) {
    const char* text = reinterpret_cast<const char*>(address);
    size_t n = 0;
    while (n < kMaxPathText && text[n])
        ++n;
    return std::string(text, n);
}

// Lists the requests that read state without changing it. A new read-only message has to be added
// here for IsQueryEntry to recognise it.
bool IsQuery(uint32_t number) {
    switch (number) {
        case msg::kPlayState:
        case msg::kOutputTime:
        case msg::kPlaylistCount:
        case msg::kPlaylistPos:
        case msg::kEntryPath:
        case msg::kEntryPathW:
        case msg::kGetShuffle:
        case msg::kGetRepeat:
        case msg::kSettingsFolder:
            return true;
        default:
            return false;
    }
}

} // namespace

std::string FormatLogEntry(const LogEntry& entry) {
    // Large enough for the longest numeric line, "msg 4294967295 -2147483648" with 26 characters.
    // Entries with text are built as a std::string instead, since they can be far longer.
    char line[64];
    switch (entry.kind) {
        case LogKind::Close:
            return "close";
        case LogKind::Command:
            std::snprintf(line, sizeof line, "cmd %u", static_cast<unsigned>(entry.number));
            return line;
        case LogKind::Message:
        default:
            if (!entry.text.empty())
                return "msg " + std::to_string(entry.number) + " " + entry.text;
            // Printed as signed, so a wParam of 0xFFFFFFFF reads as -1.
            std::snprintf(line, sizeof line, "msg %u %d", static_cast<unsigned>(entry.number),
                          static_cast<int>(entry.wParam));
            return line;
    }
}

bool IsQueryEntry(const LogEntry& entry) {
    return entry.kind == LogKind::Message && IsQuery(entry.number);
}

// Logs the message, brings the engine up to date and then answers by number. An unknown number is
// logged as well and answered with 0.
LRESULT HostCore::OnHostMessage(WPARAM wParam, LPARAM lParam) {
    const uint32_t number = static_cast<uint32_t>(lParam);
    LogEntry entry{
        LogKind::Message, number, static_cast<uint32_t>(wParam), static_cast<uint32_t>(lParam), {}};
    // Here wParam is the address of a path. Copying the text now keeps the log entry valid after
    // the sender has reused its buffer.
    if (number == msg::kMiniBrowser && wParam != 0)
        entry.text = BoundedText(wParam);
    log.push_back(entry);
    if (options.echoLog) {
        std::printf("%s\n", FormatLogEntry(entry).c_str());
        std::fflush(stdout);
    }
    // Comes before the switch so that play state and output time are answered as of now, not as of
    // the last update.
    Sync();
    switch (lParam) {
        case msg::kPlayState:
            return engine.GetState();
        case msg::kOutputTime:
            return engine.OutputTime();
        case msg::kJumpTo: {
            const int result = engine.JumpTo(static_cast<int>(wParam));
            Changed();
            return result;
        }
        case msg::kPlaylistCount:
            return engine.Count();
        case msg::kPlaylistPos:
            return engine.Current();
        case msg::kEntryPath: {
            const std::string* path = engine.Path(static_cast<int>(wParam));
            if (!path)
                return 0;
            // The sender gets a pointer into this member, which outlives the call, as a local
            // string would not. The next request of this kind overwrites it, so the text must be
            // copied before asking again.
            entryPathAnswer = Utf8ToAnsi(*path);
            return reinterpret_cast<LRESULT>(entryPathAnswer.c_str());
        }
        case msg::kEntryPathW: {
            const std::string* path = engine.Path(static_cast<int>(wParam));
            // With answerWidePath off the answer is 0, the same as for a message the host does not
            // know.
            if (!path || !options.answerWidePath)
                return 0;
            entryPathWideAnswer = Utf8ToWide(*path);
            return reinterpret_cast<LRESULT>(entryPathWideAnswer.c_str());
        }
        case msg::kMiniBrowser:
            if (wParam == 0) {
                // Counted even when there is no browser window to show.
                ++browserOpenCount;
                if (browser)
                    ShowWindow(browser, SW_SHOWNOACTIVATE);
            } else {
                ShowInBrowser(entry.text);
            }
            return 0;
        case msg::kGetShuffle:
            return engine.Shuffle() ? 1 : 0;
        case msg::kGetRepeat:
            return engine.Repeat() ? 1 : 0;
        case msg::kSetShuffle:
            engine.SetShuffle(wParam != 0);
            Changed();
            return 0;
        case msg::kSetRepeat:
            engine.SetRepeat(wParam != 0);
            Changed();
            return 0;
        case msg::kSettingsFolder:
            // The pointer leads into options itself, so it holds only while settingsFolder stays
            // unchanged.
            return options.settingsFolder.empty()
                       ? 0
                       : reinterpret_cast<LRESULT>(options.settingsFolder.c_str());
        default:
            return 0;
    }
}

void HostCore::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The log keeps the whole of wParam, while the dispatch below uses its low word. An
    // accelerator puts 1 into the high word, so its command 40045 is logged as 65536 + 40045 =
    // 105581 and still runs as 40045.
    LogEntry entry{LogKind::Command,
                   static_cast<uint32_t>(wParam),
                   static_cast<uint32_t>(wParam),
                   static_cast<uint32_t>(lParam),
                   {}};
    // Logged before it is carried out, so that entries caused by the command, such as messages a
    // plug-in sends from its config, come after it.
    log.push_back(entry);
    if (options.echoLog) {
        std::printf("%s\n", FormatLogEntry(entry).c_str());
        std::fflush(stdout);
    }
    Sync();
    const unsigned id = LOWORD(wParam);
    switch (id) {
        case cmd::kPlay:
            engine.Play();
            break;
        case cmd::kPause:
            engine.TogglePause();
            break;
        case cmd::kStop:
            engine.Stop();
            break;
        case cmd::kPrevious:
            engine.Previous();
            break;
        case cmd::kNext:
            engine.Next();
            break;
        case cmd::kFirst:
            engine.First();
            break;
        case cmd::kLast:
            engine.Last();
            break;
        case cmd::kToggleRepeat:
            engine.SetRepeat(!engine.Repeat());
            break;
        case cmd::kToggleShuffle:
            engine.SetShuffle(!engine.Shuffle());
            break;
        case cmd::kAbout:
            if (!options.suppressDialogs)
                MessageBoxA(main, "Stand-in host: a test double of the player's plug-in interface.",
                            "Stand-in host", MB_OK);
            break;
        case cmd::kOpenFile:
            if (!options.suppressDialogs)
                OpenFileDialog();
            break;
        case cmd::kExit:
            // Posted rather than sent, so this command finishes before the window receives the
            // close.
            if (main)
                PostMessageA(main, WM_CLOSE, 0, 0);
            break;
        default:
            // RefreshPluginMenu gives plug-in i the id kPluginConfigBase + i. With three plug-ins
            // the offsets 0 to 2 are accepted and 3 counts as an unknown command. The fixed ids
            // above are matched first, so this range must not overlap them.
            if (id >= cmd::kPluginConfigBase && id < cmd::kPluginConfigBase + plugins.size()) {
                GeneralPurposePlugin* record = plugins[id - cmd::kPluginConfigBase].record;
                if (record && record->config)
                    record->config();
            }
            // 40145, 40155, 40146, 40156, 40147, 40157 and anything
            // else: accepted; the log records it.
            break;
    }
    Changed();
}

void HostCore::OpenFileDialog() {
    // Has to start out empty, because the dialog takes the initial content as a suggested file
    // name. The zeros filling the rest also provide the second terminator that the parsing below
    // relies on.
    wchar_t names[8192] = L"";
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = main;
    ofn.lpstrFilter = L"Audio (*.mp3;*.zip)\0*.mp3;*.zip\0All files\0*.*\0";
    ofn.lpstrFile = names;
    ofn.nMaxFile = sizeof names / sizeof names[0];
    // OFN_EXPLORER matters for the parsing: with multiple selection it separates the names by null
    // characters, where the old dialog style uses spaces.
    ofn.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY;
    // Cancelling ends here too, with the playlist untouched, as does a selection too long for the
    // buffer.
    if (!GetOpenFileNameW(&ofn))
        return;
    // One file: the full path. Several: the folder, then each name.
    std::vector<std::string> files;
    const std::wstring first = names;
    const wchar_t* next = names + first.size() + 1;
    // An empty string ends the list. After "C:\music\a.mp3" it follows at once, so that is the one
    // file. "C:\music", "a.mp3", "b.mp3" gives C:\music\a.mp3 and C:\music\b.mp3.
    if (!*next) {
        files.push_back(WideToUtf8(first));
    } else {
        for (; *next; next += std::wcslen(next) + 1)
            files.push_back(WideToUtf8(first + L"\\" + next));
    }
    // The chosen files replace the playlist, and playback begins with the first of them.
    engine.SetPlaylist(files, 0);
    engine.Play();
}

void HostCore::ShowInBrowser(const std::string& path) {
    browserFile = path;
    // The result needs no test: a failed load leaves the picture empty, so the repaint below no
    // longer shows the previous one. browserFile keeps the requested path in either case.
    picture.Load(path);
    if (browser) {
        ShowWindow(browser, SW_SHOWNOACTIVATE);
        InvalidateRect(browser, nullptr, FALSE);
    }
}

} // namespace standin
