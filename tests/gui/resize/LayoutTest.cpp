// Layout passes of a real dialog resized through the window system.
#include <gtest/gtest.h>

#include "controls/CResizeCtrl.h"
#include "gui/resize/ResizeTestDialog.h"
#include "gui/support/GuiTest.h"

namespace {

struct Registration {
    int id;
    int left, top, width, height;
};

// The shapes the main window uses (a column label, a stretched button, boxes side by side, a
// button that follows the right edge) plus vertical shares.
const Registration kRegistrations[] = {
    {1001, 35, 0, 0, 0},  {1002, 0, 0, 70, 0},  {1003, 70, 0, 12, 0}, {1004, 82, 0, 18, 0},
    {1005, 100, 0, 0, 0}, {1006, 0, 50, 0, 50}, {1007, 0, 100, 0, 0},
};
constexpr int kRegistered = sizeof(kRegistrations) / sizeof(kRegistrations[0]);
constexpr int kUnregistered = 1008;

struct Offset {
    int x, y, w, h;  // from the control's rectangle before the first pass
};

struct Pass {
    int dx, dy;
    Offset offsets[kRegistered];  // in registration order
};

// Worked by hand: each pass adds share × change to the remainder carried from the passes before,
// moves by the whole pixels (toward zero) and carries the rest. The third pass shows it: 1001 has
// seen +11 in all, yet stays 4 pixels right (35 × 11 / 100 would give 3). The last pass returns
// to the first size and every control to its place.
const Pass kPasses[] = {
    {7, 0, {{2, 0, 0, 0}, {0, 0, 4, 0}, {4, 0, 0, 0}, {5, 0, 1, 0}, {7, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
    {7, 3, {{4, 0, 0, 0}, {0, 0, 9, 0}, {9, 0, 1, 0}, {11, 0, 2, 0}, {14, 0, 0, 0}, {0, 1, 0, 1}, {0, 3, 0, 0}}},
    {-3, -3, {{4, 0, 0, 0}, {0, 0, 8, 0}, {8, 0, 1, 0}, {10, 0, 2, 0}, {11, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
    {50, 10, {{21, 0, 0, 0}, {0, 0, 42, 0}, {42, 0, 7, 0}, {50, 0, 10, 0}, {61, 0, 0, 0}, {0, 5, 0, 5}, {0, 10, 0, 0}}},
    {-61, -10, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
};

RECT Shifted(const RECT& r, const Offset& o) {
    return RECT{r.left + o.x, r.top + o.y, r.right + o.x + o.w, r.bottom + o.y + o.h};
}

TEST(ResizeLayout, ControlsFollowTheirSharesOverSeveralPasses) {
    ResizeTestDialog dialog(IDD_RESIZE_FIXED);
    ASSERT_TRUE(dialog.hwnd());
    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(dialog.hwnd()));
    RECT start[kRegistered];
    for (int i = 0; i < kRegistered; ++i) {
        const Registration& r = kRegistrations[i];
        start[i] = dialog.ChildRect(r.id);
        manager.AddControl(dialog.Child(r.id), r.left, r.top, r.width, r.height);
    }
    const RECT unregistered = dialog.ChildRect(kUnregistered);

    SIZE client = dialog.ClientSize();
    for (const Pass& pass : kPasses) {
        SCOPED_TRACE(testing::Message() << "pass dx " << pass.dx << " dy " << pass.dy);
        dialog.GrowBy(pass.dx, pass.dy);
        const SIZE now = dialog.ClientSize();
        ASSERT_EQ(now.cx, client.cx + pass.dx);
        ASSERT_EQ(now.cy, client.cy + pass.dy);
        client = now;
        for (int i = 0; i < kRegistered; ++i) {
            SCOPED_TRACE(testing::Message() << "control " << kRegistrations[i].id);
            EXPECT_EQ(dialog.ChildRect(kRegistrations[i].id), Shifted(start[i], pass.offsets[i]));
        }
        EXPECT_EQ(dialog.ChildRect(kUnregistered), unregistered);
    }
}

// A refused registration leaves the array empty, and an empty manager records no new size:
// a probe registered after a first resize is laid out against the size at activation.
enum class Target { Control, DestroyedWindow, BeforeAttach };

struct RefusalCase {
    const char* name;
    Target target;
    int left, top, width, height;
    bool registered;
};

const RefusalCase kRefusals[] = {
    {"LeftPlusWidthAbove100", Target::Control, 70, 0, 40, 0, false},
    {"TopPlusHeightAbove100", Target::Control, 0, 60, 0, 50, false},
    {"LeftShareAbove100", Target::Control, 120, 0, -30, 0, false},
    {"WidthShareAbove100", Target::Control, -20, 0, 101, 0, false},
    {"TopShareAbove100", Target::Control, 0, 101, 0, -5, false},
    {"HeightShareAbove100", Target::Control, 0, -50, 0, 101, false},
    {"NotAWindow", Target::DestroyedWindow, 0, 0, 50, 0, false},
    {"ManagerNotAttached", Target::BeforeAttach, 0, 0, 50, 0, false},
    {"SumsOfExactly100", Target::Control, 30, 40, 70, 60, true},
    {"NegativeShares", Target::Control, -50, -50, -50, -50, true},
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class ResizeRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ResizeRefusal, RefusedRegistrationAddsNothing) {
    const RefusalCase& c = GetParam();
    ResizeTestDialog dialog(IDD_RESIZE_FIXED);
    ASSERT_TRUE(dialog.hwnd());
    CResizeCtrl manager;
    HWND target = dialog.Child(1002);
    if (c.target == Target::DestroyedWindow) {
        target = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, dialog.hwnd(), nullptr, nullptr, nullptr);
        DestroyWindow(target);
        ASSERT_FALSE(IsWindow(target));
    }
    if (c.target == Target::BeforeAttach) manager.AddControl(target, c.left, c.top, c.width, c.height);
    ASSERT_TRUE(manager.Attach(dialog.hwnd()));
    if (c.target != Target::BeforeAttach) manager.AddControl(target, c.left, c.top, c.width, c.height);

    const RECT targetStart = dialog.ChildRect(1002);
    dialog.GrowBy(40, 0);
    const RECT probeStart = dialog.ChildRect(1005);
    manager.AddControl(dialog.Child(1005), 100, 0, 0, 0);
    dialog.GrowBy(10, 0);

    const int probeMoved = dialog.ChildRect(1005).left - probeStart.left;
    EXPECT_EQ(probeMoved, c.registered ? 10 : 50);
    // of the 50 pixels grown in all, only positive shares act
    const auto part = [&](int share) { return c.registered && share > 0 ? share / 2 : 0; };
    EXPECT_EQ(dialog.ChildRect(1002), (RECT{targetStart.left + part(c.left), targetStart.top,
                                            targetStart.right + part(c.left) + part(c.width), targetStart.bottom}));
}

INSTANTIATE_TEST_SUITE_P(Table, ResizeRefusal, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(ResizeLayout, SharesAreHundredthsOfTheChange) {
    ResizeTestDialog dialog(IDD_RESIZE_FIXED);
    ASSERT_TRUE(dialog.hwnd());
    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(dialog.hwnd()));
    const RECT before = dialog.ChildRect(1002);
    manager.AddControl(dialog.Child(1002), 30, 40, 70, 60);
    dialog.GrowBy(100, 100);
    EXPECT_EQ(dialog.ChildRect(1002),
              (RECT{before.left + 30, before.top + 40, before.right + 100, before.bottom + 100}));
}

// Counts the position changes that reach one child window.
class PositionChangeCounter {
public:
    explicit PositionChangeCounter(HWND control) : m_control(control) {
        s_counter = this;
        m_oldProc =
            reinterpret_cast<WNDPROC>(SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
    }
    ~PositionChangeCounter() {
        SetWindowLongPtrW(m_control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_oldProc));
        s_counter = nullptr;
    }
    int count() const { return m_count; }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_WINDOWPOSCHANGING) ++s_counter->m_count;
        return CallWindowProcW(s_counter->m_oldProc, hwnd, message, wParam, lParam);
    }
    static PositionChangeCounter* s_counter;
    HWND m_control;
    WNDPROC m_oldProc;
    int m_count = 0;
};
PositionChangeCounter* PositionChangeCounter::s_counter = nullptr;

// A pass leaves a control out when none of its shares acted: one that follows only the height is
// not touched when the window gets wider, and is moved once it gets taller.
TEST(ResizeLayout, ControlsWhoseSharesDidNotActAreNotTouched) {
    ResizeTestDialog dialog(IDD_RESIZE_FIXED);
    ASSERT_TRUE(dialog.hwnd());
    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(dialog.hwnd()));
    manager.AddControl(dialog.Child(1002), 0, 50, 0, 0);
    manager.AddControl(dialog.Child(1003), 50, 0, 0, 0);
    PositionChangeCounter heightOnly(dialog.Child(1002));
    dialog.GrowBy(40, 0);
    EXPECT_EQ(heightOnly.count(), 0);
    dialog.GrowBy(0, 40);
    EXPECT_EQ(heightOnly.count(), 1);
}

// Minimising reports a client area of 0 × 0: widths drop to 0 and carry what they lost, so the
// restored window has every control back in its place and size.
TEST(ResizeLayout, MinimiseAndRestoreBringsEveryControlBack) {
    ResizeTestDialog dialog(IDD_RESIZE_FIXED);
    ASSERT_TRUE(dialog.hwnd());
    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(dialog.hwnd()));
    for (const Registration& r : kRegistrations) {
        manager.AddControl(dialog.Child(r.id), r.left, r.top, r.width, r.height);
    }
    dialog.GrowBy(25, 15);
    const SIZE client = dialog.ClientSize();
    RECT grown[kRegistered];
    for (int i = 0; i < kRegistered; ++i) grown[i] = dialog.ChildRect(kRegistrations[i].id);

    ShowWindow(dialog.hwnd(), SW_MINIMIZE);
    guitest::Pump(20);
    ASSERT_TRUE(IsIconic(dialog.hwnd()));
    // the stretched edit box has gone down to nothing on the way
    EXPECT_EQ(dialog.ChildRect(1002).right - dialog.ChildRect(1002).left, 0);
    ShowWindow(dialog.hwnd(), SW_RESTORE);
    guitest::Pump(20);
    ASSERT_EQ(dialog.ClientSize().cx, client.cx);
    ASSERT_EQ(dialog.ClientSize().cy, client.cy);
    for (int i = 0; i < kRegistered; ++i) {
        SCOPED_TRACE(testing::Message() << "control " << kRegistrations[i].id);
        EXPECT_EQ(dialog.ChildRect(kRegistrations[i].id), grown[i]);
    }
}

}  // namespace
