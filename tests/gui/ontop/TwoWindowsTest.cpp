// Two copies of the program, both kept on top and overlapping: the one the user clicks comes to the
// front and stays there. Read from the system's order and from the screen: the clicked window's
// client area shows what it showed while nothing covered it.
#include <gtest/gtest.h>

#include "gui/ontop/OnTopSteps.h"
#include "gui/support/Program.h"
#include "gui/support/ScreenPixels.h"

namespace {

using guitest::Program;
using guitest::ScreenPixels;

// The second window's place relative to the first: each has a part the other does not cover.
constexpr int kFirstX = 100;
constexpr int kFirstY = 100;
constexpr int kShiftX = 160;
constexpr int kShiftY = 120;

// Pixels that may change while a window shows the same: its text cursor blinks.
constexpr int kBlinkPixels = 200;

int DifferentPixels(const ScreenPixels& a, const ScreenPixels& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return a.Width() * a.Height();
    int different = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) different += a.At(x, y) != b.At(x, y) ? 1 : 0;
    }
    return different;
}

// The client area of the program's window as the screen shows it now.
bool CaptureClient(const Program& program, ScreenPixels* pixels) {
    return pixels->Capture(program.ClientRectOnScreen());
}

// A point of the window's client area that the other window does not cover: on no control, so the
// click changes nothing but the order and the activation.
POINT UncoveredPoint(const Program& program, const Program& other) {
    const RECT mine = program.ClientRectOnScreen();
    const RECT theirs = other.WindowRect();
    // The client area's top left corner, or else its bottom left one.
    POINT at = {mine.left + 8, mine.top + 8};
    if (::PtInRect(&theirs, at)) at = POINT{mine.left + 8, mine.bottom - 8};
    return at;
}

// `front` is in front of `back`: before it in the system's order, and its client area shows what it
// showed alone (`alone`).
void ExpectClickedInFront(const Program& front, const Program& back, const ScreenPixels& alone, const char* name) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(ontop::ClickThroughTheDisplay(UncoveredPoint(front, back)));
    int different = -1;
    const auto inFront = [&] {
        ScreenPixels now;
        if (!CaptureClient(front, &now)) return false;
        different = DifferentPixels(now, alone);
        return ontop::IsAbove(front.Window(), back.Window()) && different <= kBlinkPixels;
    };
    EXPECT_TRUE(guitest::WaitUntil([&] { return ::GetForegroundWindow() == front.Window() && inFront(); }))
        << (::GetForegroundWindow() == front.Window() ? "active" : "not active") << "; " << different
        << " pixels of its client area differ from what it showed alone";
    DWORD failedAfter = 0;
    EXPECT_TRUE(ontop::HoldsFor(ontop::kHoldMs, inFront, &failedAfter))
        << "after " << failedAfter << " ms: " << different << " pixels of its client area differ from what it "
        << "showed alone; it is " << (ontop::IsAbove(front.Window(), back.Window()) ? "" : "not ")
        << "above the other in the system's order";
}

TEST(KeepOnTop, OfTwoWindowsKeptOnTopTheClickedOneComesToTheFrontAndStaysThere) {
    // Each window is seen first where nothing covers it: what its client area shows then, the
    // cursor's blink aside, is what it shows in front.
    Program first;
    ASSERT_TRUE(ontop::StartOnTop(first, kFirstX, kFirstY));
    ScreenPixels firstAlone;
    ASSERT_TRUE(CaptureClient(first, &firstAlone));
    const RECT firstRect = first.WindowRect();
    Program second;
    ASSERT_TRUE(ontop::StartOnTop(second, kFirstX, firstRect.bottom + 20));
    ScreenPixels secondAlone;
    ASSERT_TRUE(CaptureClient(second, &secondAlone));
    // Then over the first one's bottom right part.
    ASSERT_TRUE(second.MoveWindowTo(kFirstX + kShiftX, kFirstY + kShiftY));
    // A window over it changes many more pixels than a blink.
    int covered = -1;
    ASSERT_TRUE(guitest::WaitUntil([&] {
        ScreenPixels now;
        return CaptureClient(first, &now) && (covered = DifferentPixels(now, firstAlone)) > 10 * kBlinkPixels;
    })) << covered
        << " pixels of the first window differ with the second over it";

    ExpectClickedInFront(first, second, firstAlone, "the first clicked");
    ExpectClickedInFront(second, first, secondAlone, "the second clicked");
}

}  // namespace
