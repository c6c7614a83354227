// Measurements under Wine, where file reads and drawing to a window are
// server round trips: the read calls of an album load through the real
// Win32 file access, the load's time with 1 ms in every read (a network
// share), and the cost of a poll tick that finds nothing changed against a
// full paint of the window, as ratios measured in one run. CTest runs it
// once with few rounds as a smoke test; the figures are for bench/README.md.
//   wine_costs.exe [rounds]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchAlbumBytes.h"
#include "CountingByteSource.h"
#include "album/AlbumLoader.h"
#include "common/HostMessages.h"
#include "host/PluginHeader.h"
#include "mainwnd/MainWnd.h"

namespace {

double NowUs() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// ---- the album load ----

std::string WriteBenchAlbum() {
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    std::string path =
        std::string(dir) + "mvl-wine-costs-" + std::to_string(GetCurrentProcessId()) + ".zip";
    const Bytes& bytes = BenchAlbumBytes();
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    if (file == INVALID_HANDLE_VALUE ||
        !WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size()) {
        std::fprintf(stderr, "wine_costs: cannot write %s\n", path.c_str());
        std::exit(1);
    }
    CloseHandle(file);
    return path;
}

struct LoadFigures {
    long long reads = 0;
    double ms = 0;
};

LoadFigures LoadFile(const std::string& path, uint32_t readAhead, int delayMs) {
    std::unique_ptr<IByteSource> file = OpenFileForReading(path.c_str());
    if (!file) {
        std::fprintf(stderr, "wine_costs: cannot open %s\n", path.c_str());
        std::exit(1);
    }
    DelayingByteSource slow(*file, std::chrono::milliseconds(delayMs));
    CountingByteSource counted(slow);
    CArchiveIndex index;
    CTrackList tracks;
    const double start = NowUs();
    LoadAlbum(counted, index, tracks, SystemCodePage(), readAhead);
    LoadFigures figures;
    figures.ms = (NowUs() - start) / 1000;
    figures.reads = counted.reads;
    if (tracks.GetCount() != kBenchTracks) {
        std::fprintf(stderr, "wine_costs: the album loaded %d tracks\n", tracks.GetCount());
        std::exit(1);
    }
    return figures;
}

void MeasureLoads() {
    const std::string path = WriteBenchAlbum();
    for (uint32_t block : {0u, ReadAheadByteSource::kDefaultBlockSize}) {
        const LoadFigures plain = LoadFile(path, block, 0);
        const LoadFigures slow = LoadFile(path, block, 1);
        std::printf("load, read-ahead %5u bytes: %5lld read calls (%.2f a member), %7.1f ms;"
                    " with 1 ms a read %7.1f ms\n",
                    block, plain.reads, static_cast<double>(plain.reads) / kBenchTracks, plain.ms,
                    slow.ms);
    }
    DeleteFileA(path.c_str());
}

// ---- the tick ----

// The host main window: answers the follower's queries from fields.
struct Host {
    int state = 1;
    int time = 0;
    const char* path = "Z:\\\\album.zip";
};
Host g_host;

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_USER) {
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    switch (lParam) {
        case HOSTMSG_PLAYSTATE:
            return g_host.state;
        case HOSTMSG_OUTPUTTIME:
            return g_host.time;
        case HOSTMSG_PLAYLISTLENGTH:
            return 1;
        case HOSTMSG_PLAYLISTFILE:
            return reinterpret_cast<LRESULT>(g_host.path);
        default:
            return 0;
    }
}

HWND MakeHost() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "Winamp v1.x";
    RegisterClassA(&wc);
    return CreateWindowExA(0, wc.lpszClassName, "Winamp", WS_POPUP, 0, 0, 275, 116, nullptr,
                           nullptr, wc.hInstance, nullptr);
}

// A full album of 256 tracks of 200 s each, as if loaded from g_host.path.
void FillAlbum(CMainWnd& wnd) {
    for (int i = 0; i < kBenchTracks; ++i) {
        char name[32];
        wsprintfA(name, "album\\%03d.mp3", i + 1);
        wnd.m_ArchiveIndex.Add(name, 0, 0);
        TrackInfo info;
        info.duration = 200000;
        wnd.m_TrackList.AddTrack(wnd.m_ArchiveIndex.tail, info, SystemCodePage());
    }
    wnd.m_bAlbumLoaded = 1;
    lstrcpynA(wnd.m_szFileName, g_host.path, MAX_PATH);
}

template <class F> double TimeUs(int calls, F&& f) {
    const double start = NowUs();
    for (int i = 0; i < calls; ++i) {
        f();
    }
    return (NowUs() - start) / calls;
}

void MeasureTick(int rounds) {
    HWND host = MakeHost();
    g_PluginHeader.hwndParent = host;
    g_PluginHeader.hDllInstance = GetModuleHandleA(nullptr);
    CMainWnd wnd;
    if (!host || !wnd.Create(host)) {
        std::fprintf(stderr, "wine_costs: no window (no display?)\n");
        std::exit(1);
    }
    KillTimer(wnd.m_hWnd, ID_TIMER_POLL); // the ticks are called here
    SetWindowPos(wnd.m_hWnd, nullptr, 100, 100, 275, 400, SWP_NOZORDER | SWP_NOACTIVATE);
    FillAlbum(wnd);
    // In the last track, paused (the host's time stands), the worst case of
    // the follower's walk.
    g_host.time = wnd.m_TrackList.GetStartTime(kBenchTracks - 1, 0) + 500;
    g_host.state = 3;
    for (int i = 0; i < 5; ++i) {
        wnd.OnTimer();
    }

    const int calls = 50;
    std::vector<double> idle, routed, paint, ratios;
    for (int r = 0; r < rounds; ++r) {
        const int paintsBefore = wnd.m_ListPanel.m_nPaints;
        const double tick = TimeUs(calls, [&] { wnd.OnTimer(); });
        const double message =
            TimeUs(calls, [&] { SendMessageA(wnd.m_hWnd, WM_TIMER, ID_TIMER_POLL, 0); });
        if (wnd.m_ListPanel.m_nPaints != paintsBefore) {
            std::fprintf(stderr, "wine_costs: a tick with nothing changed painted\n");
            std::exit(1);
        }
        const double full = TimeUs(calls, [&] { wnd.m_ListPanel.Paint(nullptr); });
        idle.push_back(tick);
        routed.push_back(message);
        paint.push_back(full);
        ratios.push_back(tick / full);
    }
    std::printf("tick with nothing changed %.1f us (through the window procedure %.1f us),"
                " paint %.1f us: %.2f %% of a paint (median of %d rounds)\n",
                Median(idle), Median(routed), Median(paint), 100 * Median(ratios), rounds);
    DestroyWindow(wnd.m_hWnd);
    DestroyWindow(host);
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 15;
    MeasureLoads();
    MeasureTick(rounds);
    return 0;
}
