// Thousands of paints and ticks leave the process's GDI objects and memory
// where they were: every object a paint makes is released within it.
#include <gtest/gtest.h>

#include <windows.h>

#include <psapi.h> // after windows.h

#include <string>
#include <vector>

#include "GdiRoom.h"
#include "PanelDesk.h"

namespace {

DWORD GdiObjects() {
    return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
}

SIZE_T PrivateBytes() {
    PROCESS_MEMORY_COUNTERS pmc = {};
    pmc.cb = sizeof pmc;
    GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc);
    return pmc.PagefileUsage;
}

TEST(ListPanelSoak, PaintsAndTicksDoNotGrowGdiObjectsOrMemory) {
    PanelDesk desk(300, 203);
    std::vector<TrackSpec> tracks;
    std::vector<std::string> titles;
    for (int i = 0; i < 40; ++i) {
        titles.push_back(std::string(i * 7 % 90 + 5, 'x') + "\x95\x5C\x8E\xA6");
    }
    for (int i = 0; i < 40; ++i) {
        tracks.push_back(
            {i % 2 ? "Artist" : "Other", titles[static_cast<size_t>(i)].c_str(), 60000 + i * 1000});
    }
    desk.AddTracks(tracks);
    CListPanel& p = desk.panel;

    // The counter must count: ten brushes made show as ten.
    const DWORD probeBefore = GdiObjects();
    std::vector<HBRUSH> brushes;
    for (int i = 0; i < 10; ++i) {
        brushes.push_back(CreateSolidBrush(RGB(i, 0, 0)));
    }
    const bool counterWorks = GdiObjects() >= probeBefore + 10;
    for (HBRUSH b : brushes) {
        DeleteObject(b);
    }

    auto round = [&](int i) {
        desk.SetPlaying(i % 40, (i * 997) % 60000, i % 7 == 0 ? 0 : 1);
        p.m_nSelected = i % 41 - 1;
        p.m_close.m_bHot = i % 5 == 0;
        p.m_scrollBar.m_bPressed = i % 3 == 0;
        desk.owner->OnTimer();
        p.Paint(nullptr); // through the window's own DC
        if (i % 10 == 0) {
            desk.Paint(); // into an image
        }
    };
    for (int i = 0; i < 200; ++i) { // warm up caches
        round(i);
    }
    const int roomBefore = GdiRoom();
    const DWORD gdiBefore = GdiObjects();
    const SIZE_T memoryBefore = PrivateBytes();
    for (int i = 0; i < 3000; ++i) {
        round(i);
    }
    const DWORD gdiAfter = GdiObjects();
    const int roomAfter = GdiRoom();
    const SIZE_T memoryAfter = PrivateBytes();
    p.m_scrollBar.m_bPressed = FALSE;
    RecordProperty("gdi_before", static_cast<int>(gdiBefore));
    RecordProperty("gdi_after", static_cast<int>(gdiAfter));
    RecordProperty("memory_growth", static_cast<int>(memoryAfter - memoryBefore));
    std::printf("room for GDI objects %d -> %d\n", roomBefore, roomAfter);
    EXPECT_GE(roomAfter, roomBefore);
    std::printf("GDI objects %lu -> %lu (counter %s), private bytes %lu -> %lu\n",
                static_cast<unsigned long>(gdiBefore), static_cast<unsigned long>(gdiAfter),
                counterWorks ? "counts" : "does not count",
                static_cast<unsigned long>(memoryBefore), static_cast<unsigned long>(memoryAfter));
    if (counterWorks) {
        EXPECT_LE(gdiAfter, gdiBefore);
    }
    EXPECT_LT(memoryAfter, memoryBefore + 2 * 1024 * 1024);
    // Still painting correctly after all of it: a leak of one object per
    // paint would have run the handle table dry long before.
    desk.SetPlaying(0, 0, 1);
    p.m_nSelected = 0;
    const Image img = desk.Paint();
    EXPECT_GT(img.Count(Rgb(255, 255, 255), 12, 22, 280, 22 + p.m_nRowHeight), 10);
    EXPECT_EQ(img.Count(Rgb(255, 0, 255), 0, 0, 300, 203), 0);
}

} // namespace
