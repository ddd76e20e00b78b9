// The size grip and the edge tracking, driven by hit-test messages and the real pointer.
#include <gtest/gtest.h>

#include "controls/CResizeCtrl.h"
#include "gui/resize/ResizeTestDialog.h"
#include "gui/support/GuiTest.h"

namespace {

SIZE SizeOf(const RECT& r) {
    return SIZE{r.right - r.left, r.bottom - r.top};
}
POINT CentreOf(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A real pointer move, and time for the window (on this thread) to handle it: the checks after
// it that nothing moved need the move handled, and it is, by this pumping, once it is queued,
// which takes far less than this even on a busy machine.
void PointerTo(POINT screen) {
    guitest::MoveCursor(screen);
    guitest::Pump(200);
}

// Until the window has the rectangle; then checked, so that a failure shows it.
void ExpectWindowRect(const ResizeTestDialog& dialog, const RECT& expected) {
    guitest::WaitUntil([&] { return dialog.WindowRect() == expected; });
    EXPECT_EQ(dialog.WindowRect(), expected);
}

LRESULT HitTest(HWND hwnd, int x, int y) {
    return SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
}

struct Placement {
    const char* name;
    int x, y;
};

// Left of and above the primary screen the coordinates are negative as signed 16 bits.
const Placement kPlacements[] = {
    {"OnThePrimaryScreen", 150, 120},
    {"LeftOfIt", -500, 200},
    {"LeftOfAndAboveIt", -700, -600},
};

void PrintTo(const Placement& p, std::ostream* os) {
    *os << p.name;
}

class ResizeGrip : public testing::TestWithParam<Placement> {};

// Offsets from the client area's bottom-right corner and the expected hit-test answer.
struct Probe {
    int dx, dy;
    bool inGrip;
};

void ExpectGripAt(HWND hwnd, const RECT& client) {
    const int cx = GetSystemMetrics(SM_CXVSCROLL);
    const int cy = GetSystemMetrics(SM_CYHSCROLL);
    const Probe probes[] = {
        {-cx, -cy, true}, {-1, -1, true}, {-cx, -1, true}, {-cx - 1, -1, false}, {-1, -cy - 1, false},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "corner offset " << p.dx << ", " << p.dy);
        EXPECT_EQ(HitTest(hwnd, client.right + p.dx, client.bottom + p.dy), p.inGrip ? HTBOTTOMRIGHT : HTCLIENT);
    }
}

TEST_P(ResizeGrip, GripCellAnswersBottomRight) {
    const Placement& place = GetParam();
    ResizeTestDialog dialog(IDD_RESIZE_FIXED, place.x, place.y);
    ASSERT_TRUE(dialog.hwnd());
    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(dialog.hwnd()));
    const RECT client = dialog.ClientOnScreen();
    // the grip is off until asked for
    EXPECT_EQ(HitTest(dialog.hwnd(), client.right - 1, client.bottom - 1), HTCLIENT);

    manager.ShowGrip();
    ExpectGripAt(dialog.hwnd(), client);

    // the cell follows the corner
    dialog.GrowBy(30, 20);
    const RECT grown = dialog.ClientOnScreen();
    ASSERT_EQ(grown.right, client.right + 30);
    ExpectGripAt(dialog.hwnd(), grown);
    EXPECT_EQ(HitTest(dialog.hwnd(), client.right - 1, client.bottom - 1), HTCLIENT);
}

INSTANTIATE_TEST_SUITE_P(Table, ResizeGrip, testing::ValuesIn(kPlacements),
                         [](const testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

// How many pixels of the grip cell have the button-shadow colour the grip is drawn with.
int ShadowPixelsInGripCell(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    const int cx = GetSystemMetrics(SM_CXVSCROLL);
    const int cy = GetSystemMetrics(SM_CYHSCROLL);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    HDC dc = GetDC(hwnd);
    int count = 0;
    for (int y = client.bottom - cy; y < client.bottom; ++y) {
        for (int x = client.right - cx; x < client.right; ++x) {
            if (GetPixel(dc, x, y) == shadow) ++count;
        }
    }
    ReleaseDC(hwnd, dc);
    return count;
}

TEST(ResizeGripPaint, GripIsDrawnAfterTheWindowPaints) {
    ResizeTestDialog plain(IDD_RESIZE_FIXED, 100, 100);
    ResizeTestDialog gripped(IDD_RESIZE_FIXED, 500, 100);
    ASSERT_TRUE(plain.hwnd() && gripped.hwnd());
    CResizeCtrl plainManager;
    CResizeCtrl grippedManager;
    ASSERT_TRUE(plainManager.Attach(plain.hwnd()));
    ASSERT_TRUE(grippedManager.Attach(gripped.hwnd()));
    grippedManager.ShowGrip();
    for (HWND hwnd : {plain.hwnd(), gripped.hwnd()}) {
        InvalidateRect(hwnd, nullptr, TRUE);
        UpdateWindow(hwnd);
    }
    EXPECT_TRUE(guitest::WaitUntil([&] { return ShadowPixelsInGripCell(gripped.hwnd()) > 4; }));
    EXPECT_EQ(ShadowPixelsInGripCell(plain.hwnd()), 0);
}

TEST(ResizeLimits, RealDragOnTheGripStopsAtTheLockedSize) {
    ResizeTestDialog dialog(IDD_RESIZE_FIXED, 200, 150);
    ASSERT_TRUE(dialog.hwnd());
    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(dialog.hwnd()));
    manager.AddControl(dialog.Child(1005), 100, 100, 0, 0);
    manager.ShowGrip();
    manager.LockMinimumSize();
    SetForegroundWindow(dialog.hwnd());
    guitest::Pump();
    const SIZE locked = SizeOf(dialog.WindowRect());
    const RECT button = dialog.ChildRect(1005);

    RECT client = dialog.ClientOnScreen();
    POINT grip{client.right - 3, client.bottom - 3};
    DragOnUiThread(grip, POINT{grip.x + 40, grip.y + 30});
    guitest::WaitUntil([&] { return SizeOf(dialog.WindowRect()).cx == locked.cx + 40; });
    SIZE now = SizeOf(dialog.WindowRect());
    EXPECT_EQ(now.cx, locked.cx + 40);
    EXPECT_EQ(now.cy, locked.cy + 30);
    EXPECT_EQ(dialog.ChildRect(1005).left, button.left + 40);
    EXPECT_EQ(dialog.ChildRect(1005).top, button.top + 30);

    client = dialog.ClientOnScreen();
    grip = POINT{client.right - 3, client.bottom - 3};
    DragOnUiThread(grip, POINT{grip.x - 120, grip.y - 90});
    guitest::WaitUntil([&] { return SizeOf(dialog.WindowRect()).cx == locked.cx; });
    now = SizeOf(dialog.WindowRect());
    EXPECT_EQ(now.cx, locked.cx);
    EXPECT_EQ(now.cy, locked.cy);
    EXPECT_EQ(dialog.ChildRect(1005), button);

    // the drag is over: the pointer crossing the window moves no edge
    const RECT after = dialog.WindowRect();
    PointerTo(CentreOf(after));
    PointerTo(POINT{CentreOf(after).x + 15, CentreOf(after).y + 10});
    EXPECT_EQ(dialog.WindowRect(), after);
}

struct EdgeCase {
    const char* name;
    int hit;
    bool left, top, right, bottom;  // the edges that follow the pointer
};

const EdgeCase kEdges[] = {
    {"Left", HTLEFT, true, false, false, false},
    {"Right", HTRIGHT, false, false, true, false},
    {"Top", HTTOP, false, true, false, false},
    {"TopLeft", HTTOPLEFT, true, true, false, false},
    {"TopRight", HTTOPRIGHT, false, true, true, false},
    {"Bottom", HTBOTTOM, false, false, false, true},
    {"BottomLeft", HTBOTTOMLEFT, true, false, false, true},
    {"BottomRight", HTBOTTOMRIGHT, false, false, true, true},
    {"Caption", HTCAPTION, false, false, false, false},
    {"Client", HTCLIENT, false, false, false, false},
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class ResizeEdgeTracking : public testing::TestWithParam<EdgeCase> {};

// The press is delivered as a message the dialog itself swallows, so only the manager's own
// tracking can move the window.
TEST_P(ResizeEdgeTracking, EdgesFollowThePointerUntilTheButtonIsReleased) {
    const EdgeCase& c = GetParam();
    ResizeTestDialog dialog(IDD_RESIZE_FIXED, 300, 200);
    ASSERT_TRUE(dialog.hwnd());
    dialog.SwallowNonClientPresses(true);
    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(dialog.hwnd()));
    const RECT start = dialog.WindowRect();
    const POINT press = CentreOf(start);
    PointerTo(press);
    SendMessageW(dialog.hwnd(), WM_NCLBUTTONDOWN, c.hit, MAKELPARAM(press.x, press.y));
    const bool tracking = c.left || c.top || c.right || c.bottom;
    EXPECT_EQ(GetCapture(), tracking ? dialog.hwnd() : nullptr);

    const int dx = 23, dy = 17;
    PointerTo(POINT{press.x + dx, press.y + dy});
    const RECT expected{start.left + (c.left ? dx : 0), start.top + (c.top ? dy : 0), start.right + (c.right ? dx : 0),
                        start.bottom + (c.bottom ? dy : 0)};
    ExpectWindowRect(dialog, expected);

    guitest::ClickAt(POINT{press.x + dx, press.y + dy});
    EXPECT_TRUE(guitest::WaitUntil([] { return GetCapture() == nullptr; }));
    PointerTo(POINT{press.x + dx + 10, press.y + dy + 8});
    EXPECT_EQ(dialog.WindowRect(), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ResizeEdgeTracking, testing::ValuesIn(kEdges),
                         [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

TEST(ResizeEdgeTrackingOff, WindowWithItsOwnBorderIsLeftToTheSystem) {
    ResizeTestDialog dialog(IDD_RESIZE_SIZABLE, 300, 200);
    ASSERT_TRUE(dialog.hwnd());
    dialog.SwallowNonClientPresses(true);
    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(dialog.hwnd()));
    const RECT start = dialog.WindowRect();
    const POINT press = CentreOf(start);
    PointerTo(press);
    SendMessageW(dialog.hwnd(), WM_NCLBUTTONDOWN, HTRIGHT, MAKELPARAM(press.x, press.y));
    EXPECT_EQ(GetCapture(), nullptr);
    PointerTo(POINT{press.x + 23, press.y + 17});
    EXPECT_EQ(dialog.WindowRect(), start);
}

// Decided here: a drag also ends when another window takes the capture, as the system's own
// sizing loop does after a press on the border; otherwise the edge would follow the pointer
// until the next click.
TEST(ResizeEdgeTrackingOff, DragEndsWhenTheCaptureIsTakenAway) {
    ResizeTestDialog dialog(IDD_RESIZE_FIXED, 300, 200);
    ResizeTestDialog other(IDD_RESIZE_FIXED, 700, 600);
    ASSERT_TRUE(dialog.hwnd() && other.hwnd());
    dialog.SwallowNonClientPresses(true);
    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(dialog.hwnd()));
    const RECT start = dialog.WindowRect();
    const POINT press = CentreOf(start);
    PointerTo(press);
    SendMessageW(dialog.hwnd(), WM_NCLBUTTONDOWN, HTRIGHT, MAKELPARAM(press.x, press.y));
    ASSERT_EQ(GetCapture(), dialog.hwnd());
    SetCapture(other.hwnd());
    ReleaseCapture();
    PointerTo(POINT{press.x + 23, press.y + 17});
    EXPECT_EQ(dialog.WindowRect(), start);
}

}  // namespace
