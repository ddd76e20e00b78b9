// The main window's place keeps its meaning across display scalings: [MainWnd] records the DPI it
// was stored at (a file without it was stored at 96 DPI), and a start at another DPI scales the
// stored size by the ratio, keeps the window on its monitor and never makes it smaller than its
// designed size. Run at 96, 144 and 192 DPI by the test command.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "LayoutCheck.h"
#include "gui/support/Program.h"

namespace {

using guitest::IniInt;
using guitest::Program;

SIZE SizeOf(const RECT& r) {
    return SIZE{r.right - r.left, r.bottom - r.top};
}

RECT WorkArea() {
    RECT work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

std::string Place(int x, int y, int width, int height, int dpi) {
    std::string text = "[Main]\r\nHelp=1\r\n[MainWnd]\r\nX=" + std::to_string(x) + "\r\nY=" + std::to_string(y) +
                       "\r\nXL=" + std::to_string(width) + "\r\nYL=" + std::to_string(height) + "\r\n";
    if (dpi) text += "Dpi=" + std::to_string(dpi) + "\r\n";
    return text;
}

// The window's designed outer size at this scaling and its own size (without the sizing border
// that it has only while it runs), from a first start.
struct Designed {
    SIZE outer;
    SIZE own;
};

Designed DesignedSize() {
    Program program;
    EXPECT_TRUE(program.Start());
    const RECT outer = program.WindowRect();
    return Designed{SizeOf(outer), SizeOf(guitest::WithoutSizingBorder(program.Window(), outer))};
}

TEST(ScaledPlace, ClosingStoresTheScaling) {
    Program program;
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.MoveWindowTo(50, 40));
    const RECT own = guitest::WithoutSizingBorder(program.Window(), program.WindowRect());
    ::PostMessageW(program.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(program.WaitForExit());
    const std::string ini = program.ReadSettings();
    EXPECT_EQ(scaling::ScreenDpi(), IniInt(ini, "MainWnd", "Dpi").value_or(-1)) << ini;
    EXPECT_EQ(own.left, IniInt(ini, "MainWnd", "X").value_or(-1)) << ini;
    EXPECT_EQ(SizeOf(own).cx, IniInt(ini, "MainWnd", "XL").value_or(-1)) << ini;
    EXPECT_EQ(SizeOf(own).cy, IniInt(ini, "MainWnd", "YL").value_or(-1)) << ini;
}

// A window closed at another scaling (192 DPI here at 96, 96 at 192, both at 144; a file without
// the key counts as 96) opens at the size it had there times now/then, where it was.
TEST(ScaledPlace, SizeStoredAtAnotherScalingScalesByTheRatio) {
    const int now = scaling::ScreenDpi();
    const Designed designed = DesignedSize();
    // A size larger than the designed one at this scaling, even, so that halving is exact.
    const SIZE wanted{(designed.own.cx + scaling::Scaled(120)) / 2 * 2,
                      (designed.own.cy + scaling::Scaled(60)) / 2 * 2};
    struct Then {
        int dpi;  // 0: no key, as files of earlier versions
        int fileDpi;
    };
    for (const Then then : {Then{96, 96}, Then{144, 144}, Then{192, 192}, Then{0, 96}}) {
        if (then.fileDpi == now) continue;
        SCOPED_TRACE(testing::Message() << "stored at " << then.fileDpi << " DPI, started at " << now);
        const int storedWidth = wanted.cx * then.fileDpi / now;
        const int storedHeight = wanted.cy * then.fileDpi / now;
        Program program;
        ASSERT_TRUE(program.WriteSettings(Place(40, 30, storedWidth, storedHeight, then.dpi)));
        ASSERT_TRUE(program.Start());
        const RECT own = guitest::WithoutSizingBorder(program.Window(), program.WindowRect());
        EXPECT_EQ(40, own.left);
        EXPECT_EQ(30, own.top);
        EXPECT_NEAR(storedWidth * now / then.fileDpi, SizeOf(own).cx, 1);
        EXPECT_NEAR(storedHeight * now / then.fileDpi, SizeOf(own).cy, 1);
        if (now == 96 && then.fileDpi == 192) {
            EXPECT_EQ(storedWidth / 2, SizeOf(own).cx) << "halved";
            EXPECT_EQ(storedHeight / 2, SizeOf(own).cy) << "halved";
        }
        if (now == 192 && then.fileDpi == 96) {
            EXPECT_EQ(storedWidth * 2, SizeOf(own).cx) << "doubled";
            EXPECT_EQ(storedHeight * 2, SizeOf(own).cy) << "doubled";
        }
        ::PostMessageW(program.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
        ASSERT_TRUE(program.WaitForExit());
        EXPECT_EQ(now, IniInt(program.ReadSettings(), "MainWnd", "Dpi").value_or(-1)) << "stored again at this scaling";
    }
}

// Scaled down below the designed size, the window keeps its designed size; scaled up beyond the
// work area's right and bottom edges, it moves left and up into it.
TEST(ScaledPlace, MinimumSizeAndTheMonitorStillHold) {
    const int now = scaling::ScreenDpi();
    const int other = now == 192 ? 96 : 192;
    const Designed designed = DesignedSize();
    {
        SCOPED_TRACE("too small once scaled");
        Program program;
        // Half the designed size at this scaling, once scaled.
        const int width = designed.own.cx / 2 * other / now;
        const int height = designed.own.cy / 2 * other / now;
        ASSERT_TRUE(program.WriteSettings(Place(40, 30, width, height, other)));
        ASSERT_TRUE(program.Start());
        const SIZE outer = SizeOf(program.WindowRect());
        EXPECT_EQ(designed.outer.cx, outer.cx);
        EXPECT_EQ(designed.outer.cy, outer.cy);
    }
    if (other < now) {
        SCOPED_TRACE("beyond the work area once scaled");
        const RECT work = WorkArea();
        // Fits where it was at the other scaling; scaled up, it would pass the right and bottom edges.
        const SIZE scaled{designed.own.cx + scaling::Scaled(40), designed.own.cy + scaling::Scaled(20)};
        const int x = work.right - scaled.cx / 2;
        const int y = work.bottom - scaled.cy / 2;
        Program program;
        ASSERT_TRUE(program.WriteSettings(Place(x, y, scaled.cx * other / now, scaled.cy * other / now, other)));
        ASSERT_TRUE(program.Start());
        const RECT window = program.WindowRect();
        EXPECT_EQ(work.right, window.right);
        EXPECT_EQ(work.bottom, window.bottom);
        EXPECT_NEAR(scaled.cx, SizeOf(guitest::WithoutSizingBorder(program.Window(), window)).cx, 1);
    }
}

// A stored size larger than the work area once scaled (or, stored at this scaling, larger than it
// already, as from a larger screen) is cut to the work area and the window opens inside it, its
// size grip in reach: at 192 DPI on this 1600x1200 screen, 900x700 stored at 96 DPI would be
// 1800x1400. A stored size that fits keeps its size and place.
TEST(ScaledPlace, SizeLargerThanTheWorkAreaOpensInsideIt) {
    const int now = scaling::ScreenDpi();
    const RECT work = WorkArea();
    const SIZE area = SizeOf(work);
    struct Stored {
        const char* what;
        int dpi;  // 0: no key, stored at 96
        int x, y, width, height;
    };
    const auto largerOnceScaled = [&](int then, int extra) {
        return SIZE{(area.cx + extra) * then / now, (area.cy + extra) * then / now};
    };
    std::vector<Stored> rows = {{"900x700 at 96 DPI", 96, 40, 30, 900, 700}};
    for (int then : {96, 144, 192}) {
        const SIZE size = largerOnceScaled(then, scaling::Scaled(200));
        rows.push_back(
            Stored{"larger than the work area", then, 40, 30, static_cast<int>(size.cx), static_cast<int>(size.cy)});
        const SIZE wider = largerOnceScaled(then, scaling::Scaled(60));
        rows.push_back(Stored{"wider, near the bottom right", then, work.right - 100, work.bottom - 100,
                              static_cast<int>(wider.cx), area.cy / 2 * then / now});
    }
    rows.push_back(Stored{"larger, no key", 0, 10, 10, area.cx * 2 * 96 / now, area.cy * 2 * 96 / now});
    for (const Stored& stored : rows) {
        const int fileDpi = stored.dpi ? stored.dpi : 96;
        SCOPED_TRACE(testing::Message() << stored.what << ": " << stored.width << "x" << stored.height << " at ("
                                        << stored.x << ", " << stored.y << ") stored at " << fileDpi
                                        << " DPI, started at " << now);
        Program program;
        ASSERT_TRUE(program.WriteSettings(Place(stored.x, stored.y, stored.width, stored.height, stored.dpi)));
        ASSERT_TRUE(program.Start());
        const RECT window = program.WindowRect();
        const RECT own = guitest::WithoutSizingBorder(program.Window(), window);
        const SIZE scaled{stored.width * now / fileDpi, stored.height * now / fileDpi};
        const SIZE framed = SizeOf(guitest::WithSizingBorder(program.Window(), RECT{0, 0, scaled.cx, scaled.cy}));
        if (framed.cx <= area.cx && framed.cy <= area.cy && fileDpi == now) {
            EXPECT_EQ(stored.x, own.left) << "a size that fits keeps its place";
            EXPECT_EQ(stored.y, own.top) << "a size that fits keeps its place";
        } else {
            EXPECT_GE(window.left, work.left);
            EXPECT_GE(window.top, work.top);
            EXPECT_LE(window.right, work.right);
            EXPECT_LE(window.bottom, work.bottom);
        }
        EXPECT_NEAR(std::min(framed.cx, area.cx), SizeOf(window).cx, 1);
        EXPECT_NEAR(std::min(framed.cy, area.cy), SizeOf(window).cy, 1);
        // The grip, in the client area's bottom right corner, is on the screen.
        const RECT client = program.ClientRectOnScreen();
        EXPECT_LE(client.right, work.right);
        EXPECT_LE(client.bottom, work.bottom);
    }
}

}  // namespace
