// The project's own plug-in in the stand-in host, as the player would run
// it: loaded from a Plugins folder, initialised, and shut down in either
// order of quit routine and main window destruction, with the library
// unloaded last. Building this tree builds the DLL first, so a missing
// build/win32/gen_MvlList.dll is a failure, never a reason to skip.
#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "StandinHost.h"

namespace standin {
namespace {

class RealPlugin : public ::testing::TestWithParam<ShutdownOrder> {};

TEST_P(RealPlugin, LoadsAndSurvivesShutdown) {
    const std::string built = standin_test::ExeFolder() + "\\gen_MvlList.dll";
    ASSERT_NE(GetFileAttributesA(built.c_str()), INVALID_FILE_ATTRIBUTES) << built << " is missing";
    standin_test::ScratchDir dir("standin_real");
    const std::string dll = dir.File("gen_MvlList.dll");
    dir.File("gen_MvlList.ini"); // written by the plug-in at shutdown
    dir.File("gen_MvlList.jpg");
    ASSERT_TRUE(CopyFileA(built.c_str(), dll.c_str(), FALSE));
    {
        StandinHost host;
        HostOptions options;
        options.pluginDir = dir.path();
        ASSERT_TRUE(host.Create(options));
        ASSERT_EQ(host.PluginCount(), 1u);
        EXPECT_EQ(host.PluginDescription(0), "MORVEL LIST [gen_MvlList.dll]");
        host.PumpFor(250); // a tick of the plug-in's timer
        host.InitMainMenu();
        host.DragMainWindow(3, 2);
        host.Shutdown(GetParam());
        EXPECT_EQ(GetModuleHandleA(dll.c_str()), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrders, RealPlugin,
                         ::testing::Values(ShutdownOrder::QuitThenDestroy,
                                           ShutdownOrder::DestroyThenQuit));

} // namespace
} // namespace standin
