// The sizing border, subclassing, window property and tracking limits of a managed window.
#include <gtest/gtest.h>

#include "controls/CResizeCtrl.h"
#include "gui/resize/ResizeTestDialog.h"
#include "gui/support/GuiTest.h"

namespace {

// Checks what the resize manager does to a window while it is attached and that it undoes all of
// this when it lets go. Four outside signs are read: the sizing border style, the window
// procedure, a window property holding the manager's address, and the window and client
// rectangles. The table-driven tests go through attaching, switching off and on, destroying the
// window and destroying the manager, for dialogs with and without a border of their own. The
// remaining tests cover refused attachments, layout after a pause, and the minimum size.
const wchar_t kProperty[] = L"___CResizeCtrl___Class___";

bool HasSizingBorder(HWND hwnd) {
    return (GetWindowLongW(hwnd, GWL_STYLE) & WS_THICKFRAME) != 0;
}
// Subclassing replaces this value, so comparing it before and after shows whether the manager is
// hooked in.
LONG_PTR WindowProcOf(HWND hwnd) {
    return GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
}
SIZE SizeOf(const RECT& r) {
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// ownBorder says that the template already has a sizing border, which the manager must neither
// widen nor take away.
struct FrameCase {
    const char* name;
    int templateId;
    bool ownBorder;
};

const FrameCase kFrames[] = {
    {"ModalFrame", IDD_RESIZE_FIXED, false},
    {"ModalFrameWithMenu", IDD_RESIZE_MENU, false},
    {"OwnSizingBorder", IDD_RESIZE_SIZABLE, true},
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the
// struct's raw bytes.
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.name;
}

class ResizeFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(ResizeFrame, BorderComesAndGoesWithoutMovingTheClientArea) {
    const FrameCase& c = GetParam();
    ResizeTestDialog dialog(c.templateId);
    ASSERT_TRUE(dialog.hwnd());
    // Confirms that the template matches its table row; otherwise the border checks below would
    // prove nothing.
    ASSERT_EQ(HasSizingBorder(dialog.hwnd()), c.ownBorder);
    const RECT window = dialog.WindowRect();
    const RECT client = dialog.ClientOnScreen();
    const LONG_PTR ownProc = WindowProcOf(dialog.hwnd());

    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(dialog.hwnd()));
    guitest::Pump();
    EXPECT_TRUE(HasSizingBorder(dialog.hwnd()));
    EXPECT_EQ(dialog.ClientOnScreen(), client);
    if (c.ownBorder) {
        // With a border already there nothing is added, so the outer rectangle stays as it was.
        EXPECT_EQ(dialog.WindowRect(), window);
    } else {
        // The client area has to stay in place, so the added border grows outwards on all four
        // sides.
        const RECT framed = dialog.WindowRect();
        EXPECT_LT(framed.left, window.left);
        EXPECT_LT(framed.top, window.top);
        EXPECT_GT(framed.right, window.right);
        EXPECT_GT(framed.bottom, window.bottom);
    }
    EXPECT_EQ(GetPropW(dialog.hwnd(), kProperty), &manager);
    EXPECT_NE(WindowProcOf(dialog.hwnd()), ownProc);

    const RECT framed = dialog.WindowRect();
    // Activating an active manager is refused and must not add a second border.
    EXPECT_FALSE(manager.Activate(TRUE));
    EXPECT_EQ(dialog.WindowRect(), framed);

    ASSERT_TRUE(manager.Activate(FALSE));
    guitest::Pump();
    EXPECT_EQ(HasSizingBorder(dialog.hwnd()), c.ownBorder);
    EXPECT_EQ(dialog.ClientOnScreen(), client);
    EXPECT_EQ(dialog.WindowRect(), window);
    EXPECT_EQ(GetPropW(dialog.hwnd(), kProperty), nullptr);
    EXPECT_EQ(WindowProcOf(dialog.hwnd()), ownProc);
    // A second release is refused as well, since the window has already been let go.
    EXPECT_FALSE(manager.Activate(FALSE));

    ASSERT_TRUE(manager.Activate(TRUE));
    EXPECT_TRUE(HasSizingBorder(dialog.hwnd()));
    // Switching on again gives the same framed rectangle as the first time, so off and on cycles
    // do not make the window creep or grow.
    EXPECT_EQ(dialog.WindowRect(), framed);
    EXPECT_EQ(GetPropW(dialog.hwnd(), kProperty), &manager);
}

// The main window saves its geometry from its own WM_DESTROY, which must see the bare window.
TEST_P(ResizeFrame, WindowIsReleasedBeforeItsOwnDestroyHandling) {
    const FrameCase& c = GetParam();
    ResizeTestDialog dialog(c.templateId);
    ASSERT_TRUE(dialog.hwnd());
    const RECT window = dialog.WindowRect();
    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(dialog.hwnd()));
    dialog.Destroy();
    // The snapshot is what the dialog itself saw while handling its destruction; the window can no
    // longer be asked at this point.
    const DestroySnapshot& seen = dialog.destroySnapshot();
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ((seen.style & WS_THICKFRAME) != 0, c.ownBorder);
    EXPECT_EQ(seen.property, nullptr);
    EXPECT_EQ(seen.window, window);
    // The manager let go on its own during the destruction, so there is nothing left to release.
    EXPECT_FALSE(manager.Activate(FALSE));
}

TEST_P(ResizeFrame, DestructorReleasesTheWindow) {
    const FrameCase& c = GetParam();
    ResizeTestDialog dialog(c.templateId);
    ASSERT_TRUE(dialog.hwnd());
    const RECT window = dialog.WindowRect();
    const LONG_PTR ownProc = WindowProcOf(dialog.hwnd());
    {
        // The inner block ends the manager's life while the dialog is still alive.
        CResizeCtrl manager;
        ASSERT_TRUE(manager.Attach(dialog.hwnd()));
        manager.AddControl(dialog.Child(1005), 100, 0, 0, 0);
    }
    EXPECT_EQ(WindowProcOf(dialog.hwnd()), ownProc);
    EXPECT_EQ(GetPropW(dialog.hwnd(), kProperty), nullptr);
    EXPECT_EQ(HasSizingBorder(dialog.hwnd()), c.ownBorder);
    EXPECT_EQ(dialog.WindowRect(), window);
    // the released window resizes without anyone laying it out
    const RECT button = dialog.ChildRect(1005);
    // The button was registered to follow the width in full, so it would move by 30 if the manager
    // were still at work.
    dialog.GrowBy(30, 0);
    EXPECT_EQ(dialog.ChildRect(1005), button);
}

// The row names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Table, ResizeFrame, testing::ValuesIn(kFrames),
                         [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

TEST(ResizeAttach, RefusesANullHandleAndASecondWindow) {
    ResizeTestDialog first(IDD_RESIZE_FIXED);
    ResizeTestDialog second(IDD_RESIZE_FIXED, 500, 100);
    ASSERT_TRUE(first.hwnd() && second.hwnd());
    CResizeCtrl manager;
    EXPECT_FALSE(manager.Attach(nullptr));
    EXPECT_FALSE(manager.Activate(TRUE));  // no window yet
    ASSERT_TRUE(manager.Attach(first.hwnd()));
    const RECT secondWindow = second.WindowRect();
    EXPECT_FALSE(manager.Attach(second.hwnd()));
    // The window it already manages is refused too; the first attachment stays in force, as the
    // property shows.
    EXPECT_FALSE(manager.Attach(first.hwnd()));
    EXPECT_EQ(GetPropW(first.hwnd(), kProperty), &manager);
    EXPECT_EQ(GetPropW(second.hwnd(), kProperty), nullptr);
    EXPECT_FALSE(HasSizingBorder(second.hwnd()));
    EXPECT_EQ(second.WindowRect(), secondWindow);
}

// Entries and their remainders survive a deactivation; the size is read afresh on activation.
TEST(ResizeAttach, ReactivationLaysOutFromTheSizeAtThatMoment) {
    ResizeTestDialog dialog(IDD_RESIZE_FIXED);
    ASSERT_TRUE(dialog.hwnd());
    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(dialog.hwnd()));
    manager.AddControl(dialog.Child(1001), 50, 0, 0, 0);
    const RECT start = dialog.ChildRect(1001);
    // 5 pixels at 50 percent are 250 hundredths: 2 whole pixels, with 50 hundredths left over.
    dialog.GrowBy(5, 0);  // moves 2, carries 50
    ASSERT_EQ(dialog.ChildRect(1001).left, start.left + 2);
    ASSERT_TRUE(manager.Activate(FALSE));
    dialog.GrowBy(40, 0);  // nobody lays this out
    EXPECT_EQ(dialog.ChildRect(1001).left, start.left + 2);
    ASSERT_TRUE(manager.Activate(TRUE));
    // Tells two mistakes apart. Measured from the size before the pause, the growth would be 41
    // pixels and the control would move by 21; without the carried remainder it would not move at
    // all.
    dialog.GrowBy(1, 0);  // 50 + 50 carried: one pixel
    EXPECT_EQ(dialog.ChildRect(1001).left, start.left + 3);
}

TEST(ResizeLimits, WindowCannotBeMadeSmallerThanTheLockedSize) {
    ResizeTestDialog dialog(IDD_RESIZE_FIXED);
    ASSERT_TRUE(dialog.hwnd());
    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(dialog.hwnd()));
    manager.LockMinimumSize();
    const SIZE locked = SizeOf(dialog.WindowRect());

    struct Attempt {
        int dx, dy;
        SIZE expected;
    };
    // The attempts run in turn on the same window, so each starts from the size the last one left.
    // The fifth asks for a width of 80 - 200 = 120 below the locked one and is held at it, while
    // its height still grows by 50; the sixth adds 20 to that height, which makes 70.
    const Attempt attempts[] = {
        {-60, -40, locked},
        {-1, 0, locked},
        {0, -1, locked},
        {80, -30, {locked.cx + 80, locked.cy}},
        {-200, 50, {locked.cx, locked.cy + 50}},
        {30, 20, {locked.cx + 30, locked.cy + 70}},
    };
    for (const Attempt& a : attempts) {
        SCOPED_TRACE(testing::Message() << "by " << a.dx << ", " << a.dy);
        dialog.GrowBy(a.dx, a.dy);
        const SIZE now = SizeOf(dialog.WindowRect());
        EXPECT_EQ(now.cx, a.expected.cx);
        EXPECT_EQ(now.cy, a.expected.cy);
    }
}

}  // namespace
