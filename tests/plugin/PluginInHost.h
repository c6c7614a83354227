// Integration fixture: the real gen_MvlList.dll, copied into a folder of the
// test's own (so its INI and picture files beside it belong to the test),
// loaded into the stand-in host on the test's thread.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "StandinHost.h"
#include "tests/album/Fixtures.h"

using Trace = std::vector<std::string>;
using IniKeys = std::vector<std::pair<std::string, std::string>>;

class PluginInHost : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the host with these options, then loads the plug-in copy named
    // dllName from the test's folder (after writing ini beside it, if given).
    void Start(standin::HostOptions options = {}, const std::string& ini = "",
               const std::string& dllName = "gen_MvlList.dll");
    // Creates the host but loads nothing yet.
    void CreateHost(standin::HostOptions options = {});
    void LoadPlugin(const std::string& dllName = "gen_MvlList.dll");

    // The plug-in window (class "MorvelList"), or null.
    HWND PluginWindow() const;
    // One poll tick, as timer 100 delivers it.
    void Tick();
    // Plays on for ms of the virtual clock, one poll tick after every 200 ms
    // as timer 100 would deliver them.
    void PlayFor(int ms);
    // A plug-in message: WM_USER with lParam = code.
    LRESULT Code(int code, WPARAM argument = 0);

    // Writes an archive into the test's folder; returns its path.
    std::string WriteFile(const std::string& name, const Bytes& bytes);
    // An album of stored MP3 members of the given lengths (ms) at 128 kbit/s:
    // each is as many real frames as fit in its size, then zeros.
    std::string WriteAlbum(const std::string& name, const std::vector<int>& lengthsMs,
                           int samplingIndex = 1 /* 48000 Hz */);
    // Host log without the read-only queries, from entry `from` on.
    Trace TraceFrom(size_t from) const;

    std::string IniPath(const std::string& dllName = "gen_MvlList.dll") const;
    // The keys of section "MorvelList" in file order, or none without a file.
    IniKeys ReadIni(const std::string& dllName = "gen_MvlList.dll") const;
    static IniKeys ReadIniFile(const std::string& path);
    std::string IniValue(const std::string& key) const;
    void WriteIni(const std::string& text, const std::string& dllName = "gen_MvlList.dll");

    standin::StandinHost& host() { return *host_; }
    // Shuts the present host down and puts a fresh one in its place.
    void NewHost();

    std::string dir_; // ends in a backslash
    std::string sourceDll_;
    std::unique_ptr<standin::StandinHost> host_ = std::make_unique<standin::StandinHost>();
};

// The seventeen keys in the order they are written.
extern const std::vector<std::string> kIniKeyOrder;
