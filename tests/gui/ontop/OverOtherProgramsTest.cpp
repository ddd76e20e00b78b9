// "Поверх всех окон" among the windows of another program, under a window manager, as on a
// desktop: the main window stays above a normal window activated over it, and under an
// always-on-top window or a popup menu that the other program opens after it; switched off, a
// normal window covers it. Each is read from the screen's pixels and from the system's order.
#include <gtest/gtest.h>

#include "gui/ontop/OnTopSteps.h"
#include "gui/ontop/other/OtherWindows.h"
#include "gui/support/Program.h"
#include "res/resource.h"

namespace {

using guitest::Program;

// The other program's client area reaches this far beyond the main window on every side, so that
// its colour there shows it has been drawn.
constexpr int kMargin = 24;
constexpr int kMainX = 200;
constexpr int kMainY = 150;

RECT TopMargin(const RECT& main) {
    return RECT{main.left - kMargin, main.top - kMargin, main.right + kMargin, main.top};
}

bool IsTopmost(const Program& program) {
    return (::GetWindowLongW(program.Window(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

TEST(KeepOnTop, ANormalWindowOfAnotherProgramActivatedOverItStaysBehindIt) {
    Program program;
    ASSERT_TRUE(ontop::StartOnTop(program, kMainX, kMainY));
    const RECT main = program.WindowRect();
    ontop::OtherProgram other;
    ASSERT_TRUE(other.ShowWindowOver(othertest::kNormal, ontop::Inflated(main, kMargin), TopMargin(main)));

    int shown = -1;
    const auto mainInFront = [&] {
        shown = ontop::ColourPixels(program.ClientRectOnScreen(), othertest::kNormalColour);
        return ontop::IsAbove(program.Window(), other.Window()) && shown == 0;
    };
    EXPECT_TRUE(guitest::WaitUntil(mainInFront)) << shown << " pixels of the other window over the main window";
    DWORD failedAfter = 0;
    EXPECT_TRUE(ontop::HoldsFor(ontop::kHoldMs, mainInFront, &failedAfter))
        << "after " << failedAfter << " ms: " << shown << " pixels of the other window over the main window, "
        << (ontop::IsAbove(program.Window(), other.Window()) ? "" : "not ") << "above it in the system's order";
}

TEST(KeepOnTop, AnAlwaysOnTopWindowOfAnotherProgramActivatedOverItStaysInFront) {
    Program program;
    ASSERT_TRUE(ontop::StartOnTop(program, kMainX, kMainY));
    const RECT main = program.WindowRect();
    ontop::OtherProgram other;
    ASSERT_TRUE(other.ShowWindowOver(othertest::kTopmost, ontop::Inflated(main, kMargin), TopMargin(main)));

    const RECT client = program.ClientRectOnScreen();
    int shown = -1;
    const auto otherInFront = [&] {
        shown = ontop::ColourPixels(client, othertest::kTopmostColour);
        return ontop::IsAbove(other.Window(), program.Window()) && shown == ontop::Area(client);
    };
    EXPECT_TRUE(guitest::WaitUntil(otherInFront))
        << shown << " of " << ontop::Area(client) << " pixels over the main window's client area are the other's";
    DWORD failedAfter = 0;
    EXPECT_TRUE(ontop::HoldsFor(ontop::kHoldMs, otherInFront, &failedAfter))
        << "after " << failedAfter << " ms: " << shown << " of " << ontop::Area(client)
        << " pixels over the main window's client area are the other's; it is "
        << (ontop::IsAbove(other.Window(), program.Window()) ? "" : "not ") << "above in the system's order";
}

TEST(KeepOnTop, APopupMenuOfAnotherProgramOpenedOverItStaysVisible) {
    Program program;
    ASSERT_TRUE(ontop::StartOnTop(program, kMainX, kMainY));
    const RECT main = program.WindowRect();
    const RECT client = program.ClientRectOnScreen();
    // The other program's window beside the main window; its menu opens over the main window.
    const RECT beside = {main.right + 20, main.top, main.right + 260, main.top + 200};
    ontop::OtherProgram other;
    ASSERT_TRUE(other.OpenMenuAt(beside, POINT{client.left + 20, client.top + 20}));
    RECT menu = {};
    ASSERT_TRUE(::GetWindowRect(other.Menu(), &menu));
    RECT overlap = {};
    ASSERT_TRUE(::IntersectRect(&overlap, &menu, &client));
    ASSERT_TRUE(::EqualRect(&overlap, &menu)) << "the menu does not lie inside the main window's client area";

    constexpr int kItemsArea = othertest::kMenuItems * othertest::kMenuItemWidth * othertest::kMenuItemHeight;
    int shown = -1;
    const auto menuShows = [&] {
        shown = ontop::ColourPixels(menu, othertest::kMenuColour);
        return ontop::IsAbove(other.Menu(), program.Window()) && shown >= kItemsArea;
    };
    EXPECT_TRUE(guitest::WaitUntil(menuShows)) << shown << " of the menu items' " << kItemsArea << " pixels show";
    DWORD failedAfter = 0;
    EXPECT_TRUE(ontop::HoldsFor(ontop::kHoldMs, menuShows, &failedAfter))
        << "after " << failedAfter << " ms: " << shown << " of the menu items' " << kItemsArea
        << " pixels show; the menu is " << (ontop::IsAbove(other.Menu(), program.Window()) ? "" : "not ")
        << "above the main window in the system's order";
}

// Switched off, the main window is a normal window: another program's window activated over it
// covers it. Switched on again, it comes in front of that window at once.
TEST(KeepOnTop, SwitchedOffANormalWindowCoversItAndSwitchedOnItComesInFrontAgain) {
    Program program;
    ASSERT_TRUE(ontop::StartOnTop(program, kMainX, kMainY));
    // The item's command, as the system menu sends it. The way there, a click on the caption's icon
    // and the item, is tested in the main window tests: under openbox that click opens no menu.
    ::PostMessageW(program.Window(), WM_SYSCOMMAND, IDM_ONTOP, 0);
    ASSERT_TRUE(program.WaitForSetting("Main", "OnTop", "0"));
    ASSERT_TRUE(guitest::WaitUntil([&] { return !IsTopmost(program); }));

    const RECT main = program.WindowRect();
    ontop::OtherProgram other;
    ASSERT_TRUE(other.ShowWindowOver(othertest::kNormal, ontop::Inflated(main, kMargin), TopMargin(main)));
    const RECT client = program.ClientRectOnScreen();
    int shown = -1;
    const auto otherInFront = [&] {
        shown = ontop::ColourPixels(client, othertest::kNormalColour);
        return ontop::IsAbove(other.Window(), program.Window()) && shown == ontop::Area(client);
    };
    EXPECT_TRUE(guitest::WaitUntil(otherInFront))
        << shown << " of " << ontop::Area(client) << " pixels over the main window's client area are the other's";
    DWORD failedAfter = 0;
    EXPECT_TRUE(ontop::HoldsFor(ontop::kHoldMs, otherInFront, &failedAfter))
        << "after " << failedAfter << " ms: " << shown << " of " << ontop::Area(client)
        << " pixels over the main window's client area are the other's";

    // Its icon lies under the other window now.
    ::PostMessageW(program.Window(), WM_SYSCOMMAND, IDM_ONTOP, 0);
    ASSERT_TRUE(program.WaitForSetting("Main", "OnTop", "1"));
    EXPECT_TRUE(guitest::WaitUntil([&] {
        shown = ontop::ColourPixels(client, othertest::kNormalColour);
        return IsTopmost(program) && ontop::IsAbove(program.Window(), other.Window()) && shown == 0;
    })) << shown
        << " pixels of the other window over the main window kept on top again";
}

}  // namespace
