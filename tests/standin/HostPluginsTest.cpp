// Loading plug-ins: the export, header fields 6 and 7, init, the Plug-ins
// submenu, and shutdown in both orders with the libraries unloaded last.
// The probe plug-in reports what happens to it through a sink function.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "HostTestSupport.h"
#include "StandinHost.h"

namespace standin {
namespace {

// Loads a probe library into StandinHost and compares the event strings it reports, in order, with
// what each step should cause. Sink's address reaches the probe through an environment variable,
// so SetUp sets it before a test loads the library. The reports collect in g_events, which is
// shared by the tests and cleared before the step being measured. Two shutdown tests build hosts
// of their own beside the fixture's host_.
std::vector<std::string> g_events;
void Sink(const char* event) {
    g_events.push_back(event);
}

const char kProbeName[] = "gen_standin_probe.dll";

class HostPlugins : public ::testing::Test {
protected:
    void SetUp() override {
        // An environment variable holds only text, so the address travels as hex digits. It is
        // usable on the other side because a plug-in runs in the host's process.
        char address[32];
        std::snprintf(address, sizeof address, "%lx",
                      static_cast<unsigned long>(reinterpret_cast<uintptr_t>(&Sink)));
        SetEnvironmentVariableA("STANDIN_PROBE_SINK", address);
        g_events.clear();
        ASSERT_TRUE(host_.Create());
    }
    // A null value removes the variable, so no later load finds the address.
    void TearDown() override { SetEnvironmentVariableA("STANDIN_PROBE_SINK", nullptr); }

    static std::string ProbePath() { return standin_test::ExeFolder() + "\\" + kProbeName; }
    // Ignores position and repeats, unlike the whole-list comparisons, which also fail on an extra
    // event.
    bool Happened(const std::string& event) const {
        return std::find(g_events.begin(), g_events.end(), event) != g_events.end();
    }

    StandinHost host_;
};

TEST_F(HostPlugins, LoadFillsTheHostFieldsAndCallsInit) {
    ASSERT_TRUE(host_.LoadPlugin(ProbePath()));
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"attach", "get", "init main=window instance=self"}));
    ASSERT_EQ(host_.PluginCount(), 1u);
    GeneralPurposePlugin* record = host_.PluginRecord(0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->version, 0x10);
    EXPECT_EQ(record->hwndParent, host_.MainWindow());
    EXPECT_EQ(record->hDllInstance, host_.PluginModule(0));
    EXPECT_EQ(host_.PluginDescription(0), "Probe plug-in [gen_standin_probe.dll]");
}

TEST_F(HostPlugins, ThePlugInsSubmenuListsItAndRunsItsConfig) {
    ASSERT_TRUE(host_.LoadPlugin(ProbePath()));
    HMENU plugins = nullptr;
    for (const auto& item : StandinHost::MenuItems(host_.MainMenu()))
        if (item.text == "Plug-ins")
            plugins = item.submenu;
    ASSERT_NE(plugins, nullptr);
    const auto entries = StandinHost::MenuItems(plugins);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text, "Probe plug-in [gen_standin_probe.dll]");
    // The id is read from the menu entry, so the test takes the same way as a click on it.
    host_.SendCommand(entries[0].id);
    EXPECT_TRUE(Happened("config"));
}

TEST_F(HostPlugins, ItsSubclassSeesTheMainWindowsMessages) {
    ASSERT_TRUE(host_.LoadPlugin(ProbePath()));
    // Drops the events of loading, so that the list below starts with the drag.
    g_events.clear();
    host_.DragMainWindow(5, 0);
    host_.InitMainMenu();
    host_.SendCommand(cmd::kPlay);
    EXPECT_EQ(g_events, (std::vector<std::string>{"lbuttondown", "move",
                                                  "initmenupopup first=40041", "command 40045"}));
    EXPECT_EQ(host_.CountCommands(cmd::kPlay), 1); // passed on to the host
}

TEST_F(HostPlugins, ShutdownInEitherOrderUnloadsTheLibraryLast) {
    struct Case {
        ShutdownOrder order;
        std::vector<std::string> expected;
    } cases[] = {
        {ShutdownOrder::QuitThenDestroy, {"quit main=alive", "main destroyed", "detach"}},
        {ShutdownOrder::DestroyThenQuit, {"main destroyed", "quit main=gone", "detach"}},
    };
    // A new host for each case gives the second order a live window and a freshly loaded library
    // too.
    for (const Case& c : cases) {
        StandinHost host;
        ASSERT_TRUE(host.Create());
        ASSERT_TRUE(host.LoadPlugin(ProbePath()));
        g_events.clear();
        host.Shutdown(c.order);
        EXPECT_EQ(g_events, c.expected);
        // Null means the module has left the process; one leftover reference to it would keep the
        // handle valid.
        EXPECT_EQ(GetModuleHandleA(kProbeName), nullptr);
        EXPECT_TRUE(host.IsShutDown());
        host.Shutdown(c.order); // a second shutdown does nothing
        // g_events is not cleared in between, so a repeated quit or detach would make it longer
        // than the three expected entries.
        EXPECT_EQ(g_events.size(), c.expected.size());
    }
}

TEST_F(HostPlugins, ClosePostedByAPlugInShutsDownInTheChosenOrder) {
    StandinHost host;
    HostOptions options;
    options.closeOrder = ShutdownOrder::DestroyThenQuit;
    ASSERT_TRUE(host.Create(options));
    ASSERT_TRUE(host.LoadPlugin(ProbePath()));
    g_events.clear();
    PostMessageA(host.MainWindow(), WM_CLOSE, 0, 0); // what a plug-in's close button does
    // The posted close only waits in the queue until this call dispatches it.
    host.PumpMessages();
    EXPECT_EQ(g_events, (std::vector<std::string>{"main destroyed", "quit main=gone", "detach"}));
    EXPECT_EQ(host.Trace(), std::vector<std::string>{"close"});
}

TEST_F(HostPlugins, AFolderLoadsOnlyGenDllsThatExportTheRecord) {
    standin_test::ScratchDir dir("standin_plugins");
    const std::string good = dir.File("gen_probe.dll");
    const std::string misnamed = dir.File("probe.dll");
    const std::string broken = dir.File("gen_broken.dll");
    // Both copies hold the same bytes, so only the file name can decide between them. The third
    // file has a fitting name but is no loadable image.
    ASSERT_TRUE(CopyFileA(ProbePath().c_str(), good.c_str(), FALSE));
    ASSERT_TRUE(CopyFileA(ProbePath().c_str(), misnamed.c_str(), FALSE));
    standin_test::WriteBytes(broken, {'M', 'Z', 0, 0});
    EXPECT_EQ(host_.LoadPluginFolder(dir.path()), 1);
    ASSERT_EQ(host_.PluginCount(), 1u);
    EXPECT_EQ(host_.PluginDescription(0), "Probe plug-in [gen_probe.dll]");
    // The scratch folder is removed when this body ends, while host_ lives on in the fixture, and
    // Windows does not delete a DLL that is still loaded.
    host_.Shutdown(ShutdownOrder::QuitThenDestroy); // unload before the files go
}

TEST_F(HostPlugins, ALibraryWithoutTheExportIsNotLoaded) {
    // The first name is a system library without the plug-in export, the second a path with no
    // file. Neither may leave a record behind.
    EXPECT_FALSE(host_.LoadPlugin("version.dll"));
    EXPECT_FALSE(host_.LoadPlugin("Z:\\no\\such\\gen_x.dll"));
    EXPECT_EQ(host_.PluginCount(), 0u);
}

} // namespace
} // namespace standin
