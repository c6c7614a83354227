// A minimal host main window for white-box tests: a window of class
// "Winamp v1.x" on the test's thread that answers the host's queries from a
// few fields and logs what the plug-in asks it to do. The integration tests
// use the stand-in host instead.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class FakeHost {
public:
    FakeHost();
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    HWND Window() const { return hwnd_; }

    // Play state 0, 1 or 3 and the output time (answered -1 while stopped).
    int state = 0;
    int time = 0;
    std::vector<std::string> playlist; // empty: message 124 answers 0
    int current = 0;
    bool nullPath = false; // message 211 answers a null address
    // Non-empty: message 214 answers these UTF-16 paths (a host that has
    // them); empty: it answers 0, as hosts without it do.
    std::vector<std::wstring> widePlaylist;
    int shuffle = 0;
    int repeat = 0;

    // Commands, WM_CLOSE and every message that is not a query, as
    // "cmd 40045", "close", "msg 106 5200", "msg 252 1", "msg 241 0",
    // "msg 241 <path>"; the queries answered from the fields above are only
    // counted. WM_CLOSE is logged and not acted on.
    std::vector<std::string> log;
    int queries[300] = {};
    // The value of *watch at each command received (e.g. the button hook).
    const int* watch = nullptr;
    std::vector<int> watched;
    // Called with every message the window's own procedure receives, that is
    // after a subclass has passed it on.
    std::function<void(UINT)> seen;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
};
