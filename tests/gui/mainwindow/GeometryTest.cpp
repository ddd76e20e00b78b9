// The main window's place and size: stored in [MainWnd] of the settings file whenever the window
// closes, and given back at the next start.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "gui/support/Program.h"

namespace {

using guitest::IniInt;
using guitest::Program;

SIZE SizeOf(const RECT& r) {
    return SIZE{r.right - r.left, r.bottom - r.top};
}

void ExpectStored(const std::string& ini, const RECT& rect) {
    EXPECT_EQ(rect.left, IniInt(ini, "MainWnd", "X").value_or(-99999)) << ini;
    EXPECT_EQ(rect.top, IniInt(ini, "MainWnd", "Y").value_or(-99999)) << ini;
    EXPECT_EQ(rect.right - rect.left, IniInt(ini, "MainWnd", "XL").value_or(-99999)) << ini;
    EXPECT_EQ(rect.bottom - rect.top, IniInt(ini, "MainWnd", "YL").value_or(-99999)) << ini;
}

void PressEscape() {
    guitest::PressKey(VK_ESCAPE);
}

void PressAltF4() {
    guitest::KeyDown(VK_MENU);
    guitest::PressKey(VK_F4);
    guitest::KeyUp(VK_MENU);
}

void ClickCloseBox(HWND window) {
    POINT closeBox;
    ASSERT_TRUE(guitest::FindNonClientPoint(window, HTCLOSE, &closeBox)) << "no close box";
    guitest::ClickAt(closeBox);
}

struct Closing {
    const char* name;
    std::function<void(HWND)> close;
};

void PrintTo(const Closing& c, std::ostream* os) {
    *os << c.name;
}

class MainWindowClosing : public testing::TestWithParam<Closing> {};

// Every way out ends the program and stores the window's rectangle, measured without the
// sizing border that the window has only while it runs.
TEST_P(MainWindowClosing, EndsTheProgramAndStoresTheGeometry) {
    Program program;
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.MoveWindowTo(120, 90));
    const RECT stored = guitest::WithoutSizingBorder(program.Window(), program.WindowRect());
    ASSERT_TRUE(program.BringToFront());

    GetParam().close(program.Window());
    ASSERT_TRUE(program.WaitForExit());
    EXPECT_EQ(0u, program.ExitCode());
    ExpectStored(program.ReadSettings(), stored);
}

INSTANTIATE_TEST_SUITE_P(Ways, MainWindowClosing,
                         testing::Values(Closing{"Escape", [](HWND) { PressEscape(); }},
                                         Closing{"AltF4", [](HWND) { PressAltF4(); }},
                                         Closing{"CloseBox", ClickCloseBox}),
                         [](const testing::TestParamInfo<Closing>& info) { return std::string(info.param.name); });

TEST(MainWindowGeometry, NextStartRestoresPlaceAndSize) {
    Program program;
    ASSERT_TRUE(program.Start());
    const SIZE first = SizeOf(program.WindowRect());
    ASSERT_TRUE(program.MoveWindowTo(100, 80));
    ASSERT_TRUE(program.ResizeWindowTo(first.cx + 60, first.cy + 40));
    const RECT closedAt = program.WindowRect();
    const RECT stored = guitest::WithoutSizingBorder(program.Window(), closedAt);
    ASSERT_TRUE(program.BringToFront());
    PressEscape();
    ASSERT_TRUE(program.WaitForExit());
    const std::string ini = program.ReadSettings();
    ExpectStored(ini, stored);

    // The start puts the sizing border back around the stored rectangle: the window is where and
    // as large as it was when it closed.
    ASSERT_TRUE(program.Start());
    const RECT restored = program.WindowRect();
    EXPECT_EQ(closedAt.left, restored.left);
    EXPECT_EQ(closedAt.top, restored.top);
    EXPECT_EQ(SizeOf(closedAt).cx, SizeOf(restored).cx);
    EXPECT_EQ(SizeOf(closedAt).cy, SizeOf(restored).cy);
}

// Beyond the left edge: stored at 0, narrower by the part that was beyond it.
TEST(MainWindowGeometry, LeftEdgeBeyondTheScreenIsStoredAtZero) {
    Program program;
    ASSERT_TRUE(program.Start());
    const RECT outer = program.WindowRect();
    const RECT own = guitest::WithoutSizingBorder(program.Window(), outer);
    // The window's own left edge (without the sizing border) at -50.
    ASSERT_TRUE(program.MoveWindowTo(-50 - (own.left - outer.left), 200));
    const RECT atClose = guitest::WithoutSizingBorder(program.Window(), program.WindowRect());
    ASSERT_EQ(-50, atClose.left);
    ASSERT_TRUE(program.BringToFront());
    PressEscape();
    ASSERT_TRUE(program.WaitForExit());

    const std::string ini = program.ReadSettings();
    EXPECT_EQ(0, IniInt(ini, "MainWnd", "X").value_or(-99999)) << ini;
    EXPECT_EQ(atClose.top, IniInt(ini, "MainWnd", "Y").value_or(-99999)) << ini;
    EXPECT_EQ(SizeOf(own).cx - 50, IniInt(ini, "MainWnd", "XL").value_or(-99999)) << ini;
    EXPECT_EQ(SizeOf(own).cy, IniInt(ini, "MainWnd", "YL").value_or(-99999)) << ini;
}

void ExpectCentred(const RECT& window) {
    RECT work;
    ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_LE(std::abs((window.left + window.right) - (work.left + work.right)), 2) << "not centred across";
    EXPECT_LE(std::abs((window.top + window.bottom) - (work.top + work.bottom)), 2) << "not centred down";
}

struct StoredPlace {
    const char* name;
    const char* settings;
    bool centred;  // otherwise at the stored rectangle with the sizing border put back around it
    int x, y, width, height;
};

// Sizes of 10 or less mean "nothing stored": the designed size, centred. Anything larger is
// applied as stored (with the sizing border around it), but never below the designed size.
TEST(MainWindowGeometry, StoredGeometryPlacesTheWindow) {
    SIZE designed;
    {
        Program program;
        ASSERT_TRUE(program.Start());
        designed = SizeOf(program.WindowRect());
        ExpectCentred(program.WindowRect());
    }
    const StoredPlace places[] = {
        {"WidthTen", "[MainWnd]\r\nX=5\r\nY=7\r\nXL=10\r\nYL=300\r\n", true, 0, 0, 0, 0},
        {"HeightTen", "[MainWnd]\r\nX=5\r\nY=7\r\nXL=500\r\nYL=10\r\n", true, 0, 0, 0, 0},
        {"NegativeWidth", "[MainWnd]\r\nX=5\r\nY=7\r\nXL=-500\r\nYL=300\r\n", true, 0, 0, 0, 0},
        {"ElevenByEleven", "[MainWnd]\r\nX=40\r\nY=30\r\nXL=11\r\nYL=11\r\n", false, 40, 30, 11, 11},
        {"Larger", "[MainWnd]\r\nX=60\r\nY=50\r\nXL=700\r\nYL=420\r\n", false, 60, 50, 700, 420},
    };
    for (const StoredPlace& place : places) {
        SCOPED_TRACE(place.name);
        Program program;
        program.WriteSettings(place.settings);
        ASSERT_TRUE(program.Start());
        const RECT window = program.WindowRect();
        if (place.centred) {
            EXPECT_EQ(designed.cx, SizeOf(window).cx);
            EXPECT_EQ(designed.cy, SizeOf(window).cy);
            ExpectCentred(window);
            continue;
        }
        const RECT framed = guitest::WithSizingBorder(
            program.Window(), RECT{place.x, place.y, place.x + place.width, place.y + place.height});
        EXPECT_EQ(framed.left, window.left);
        EXPECT_EQ(framed.top, window.top);
        EXPECT_EQ(std::max(SizeOf(framed).cx, designed.cx), SizeOf(window).cx);
        EXPECT_EQ(std::max(SizeOf(framed).cy, designed.cy), SizeOf(window).cy);
    }
}

// A stored place on no monitor (one since removed, or a hand-edited file) would open the window
// where no one can reach it: the window then opens centred at its designed size, as without a
// stored place. A place that touches the screen, however little, is used as stored. The file keeps
// what it held until the window closes.
TEST(MainWindowGeometry, PlaceOnNoMonitorIsCentredAndAnyOtherUsedAsStored) {
    RECT work;
    ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    ASSERT_EQ(1, ::GetSystemMetrics(SM_CMONITORS)) << "the rows below assume one monitor";
    SIZE designed;
    {
        Program program;
        ASSERT_TRUE(program.Start());
        designed = SizeOf(program.WindowRect());
    }
    struct Row {
        const char* name;
        int x, y;
        bool centred;
    };
    const int w = 500, h = 300;
    const Row rows[] = {
        {"FarOffAsHandEdited", -99999, 99999, true},
        {"RightOfTheScreen", work.right + 40, work.top + 100, true},
        {"BelowTheScreen", work.left + 100, work.bottom, true},
        {"EndingAtTheLeftEdge", work.left - w, work.top + 100, true},
        {"PartlyBeyondTheLeftEdge", work.left - w + 60, work.top + 100, false},
        {"OneCornerOnTheScreen", work.right - 30, work.bottom - 30, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string settings = "[Main]\r\nHelp=1\r\n[MainWnd]\r\nX=" + std::to_string(row.x) +
                                     "\r\nY=" + std::to_string(row.y) + "\r\nXL=" + std::to_string(w) +
                                     "\r\nYL=" + std::to_string(h) + "\r\n";
        Program program;
        program.WriteSettings(settings);
        ASSERT_TRUE(program.Start());
        const RECT window = program.WindowRect();
        if (row.centred) {
            EXPECT_EQ(designed.cx, SizeOf(window).cx);
            EXPECT_EQ(designed.cy, SizeOf(window).cy);
            ExpectCentred(window);
        } else {
            const RECT framed = guitest::WithSizingBorder(program.Window(), RECT{row.x, row.y, row.x + w, row.y + h});
            EXPECT_EQ(framed.left, window.left);
            EXPECT_EQ(framed.top, window.top);
        }
        EXPECT_EQ(settings, program.ReadSettings()) << "the file is as it was while the window is open";
    }
}

}  // namespace
