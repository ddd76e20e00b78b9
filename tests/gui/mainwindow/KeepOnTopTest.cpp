// "Поверх всех окон" in the real program's system menu: its check mark as the screen shows it,
// the main window's topmost state, the settings key after each toggle and at the next start.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "gui/mainwindow/SystemMenuSteps.h"
#include "gui/support/PopupMenuScreen.h"
#include "gui/support/Program.h"
#include "gui/support/ScreenPixels.h"
#include "res/resource.h"

namespace {

using guitest::Program;

constexpr COLORREF kCoverColour = RGB(255, 0, 255);

// The system menu open with "Поверх всех окон" highlighted.
HWND OpenMenuAtOnTopItem(const Program& program) {
    return mainwindow::OpenSystemMenuAt(program, mainwindow::kOnTopFromLast);
}

void ExpectCheckMark(const Program& program, bool checked) {
    SCOPED_TRACE(checked ? "checked" : "not checked");
    HWND menu = OpenMenuAtOnTopItem(program);
    ASSERT_TRUE(menu);
    // The highlight moves onto the item once the key is handled.
    int marks = -1;
    const bool seen = guitest::WaitUntil([&] {
        marks = guitest::HighlightedItemMarkPixels(menu);
        return checked ? marks > 5 : marks == 0;
    });
    EXPECT_TRUE(seen) << marks << " pixels in the check-mark margin (-1: no item highlighted)";
    guitest::PressKey(VK_ESCAPE);
    guitest::WaitForWindowGone(menu);
    // Escape leaves the menu mode of the caption running; a click on a label ends it without
    // doing anything else.
    guitest::Click(program.Control(IDC_LABEL_BIN));
}

void ToggleThroughTheMenu(const Program& program) {
    HWND menu = OpenMenuAtOnTopItem(program);
    ASSERT_TRUE(menu);
    guitest::PressKey(VK_RETURN);
    guitest::WaitForWindowGone(menu);
}

bool IsTopmost(const Program& program) {
    return (::GetWindowLongW(program.Window(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// The item's command arrives after the menu has gone: the effects are waited for.
void ExpectOnTop(const Program& program, bool on) {
    SCOPED_TRACE(on ? "on" : "off");
    const std::string want = on ? "1" : "0";
    std::string written;
    EXPECT_TRUE(guitest::WaitUntil([&] {
        written = guitest::IniValue(program.ReadSettings(), "Main", "OnTop").value_or("missing");
        return written == want;
    })) << "OnTop="
        << written;
    EXPECT_TRUE(guitest::WaitUntil([&] { return IsTopmost(program) == on; }));
}

// A window of the test over the main window, in the foreground, as another program would be.
class CoveringWindow {
public:
    explicit CoveringWindow(const RECT& over) {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = ::DefWindowProcW;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.hbrBackground = m_brush;
        wc.lpszClassName = L"TrelvikTestCover";
        ::RegisterClassW(&wc);
        m_hwnd =
            ::CreateWindowExW(0, wc.lpszClassName, L"cover", WS_POPUP | WS_VISIBLE, over.left, over.top,
                              over.right - over.left, over.bottom - over.top, nullptr, nullptr, wc.hInstance, nullptr);
        ::SetForegroundWindow(m_hwnd);
        ::UpdateWindow(m_hwnd);
    }
    ~CoveringWindow() {
        ::DestroyWindow(m_hwnd);
        ::UnregisterClassW(L"TrelvikTestCover", ::GetModuleHandleW(nullptr));
        ::DeleteObject(m_brush);
    }
    HWND Window() const { return m_hwnd; }

private:
    HBRUSH m_brush = ::CreateSolidBrush(kCoverColour);
    HWND m_hwnd = nullptr;
};

bool IsAbove(HWND upper, HWND lower) {
    for (HWND w = ::GetWindow(upper, GW_HWNDNEXT); w; w = ::GetWindow(w, GW_HWNDNEXT)) {
        if (w == lower) return true;
    }
    return false;
}

// Screen pixels of the cover's colour inside `area`.
int CoverPixelsIn(const RECT& area) {
    guitest::ScreenPixels pixels;
    if (!pixels.Capture(area)) return -1;
    return pixels.CountColour(RECT{0, 0, pixels.Width(), pixels.Height()}, kCoverColour);
}

// What a person sees: while on, the main window stays in front of a window activated over it.
// The cover reaches beyond the main window on every side: its colour in that margin shows it has
// been drawn, so an empty main window means it is in front, not that the cover is still unpainted.
void ExpectShownOverACover(const Program& program, bool on) {
    SCOPED_TRACE(on ? "on" : "off");
    constexpr int kMargin = 24;
    const RECT main = program.WindowRect();
    const RECT over = {main.left - kMargin, main.top - kMargin, main.right + kMargin, main.bottom + kMargin};
    CoveringWindow cover(over);
    EXPECT_TRUE(guitest::WaitUntil([&] { return IsAbove(program.Window(), cover.Window()) == on; }));
    const RECT topMargin = {over.left, over.top, over.right, main.top};
    int drawn = -1;
    int covered = -1;
    EXPECT_TRUE(guitest::WaitUntil([&] {
        drawn = CoverPixelsIn(topMargin);
        covered = CoverPixelsIn(program.ClientRectOnScreen());
        return drawn == (over.right - over.left) * kMargin && (on ? covered == 0 : covered > 1000);
    })) << drawn
        << " pixels of the cover drawn above the main window, " << covered << " over its client area";
    if (!on) return;
    // And it stays in front: a second look once the cover's program has long drawn everything.
    guitest::Pump(1500);
    EXPECT_EQ(0, CoverPixelsIn(program.ClientRectOnScreen())) << "pixels of the cover over the main window, later";
}

bool CloseProgram(Program& program) {
    ::PostMessageW(program.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    return program.WaitForExit();
}

TEST(MainWindowKeepOnTop, TheItemTogglesTheTopmostStateAndTheSettingAndIsKeptOverARestart) {
    Program program;
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.BringToFront());
    EXPECT_FALSE(IsTopmost(program));
    ExpectCheckMark(program, false);

    ToggleThroughTheMenu(program);
    ExpectOnTop(program, true);
    ExpectCheckMark(program, true);
    ExpectShownOverACover(program, true);

    ASSERT_TRUE(program.BringToFront());
    ToggleThroughTheMenu(program);
    ExpectOnTop(program, false);
    ExpectCheckMark(program, false);
    ExpectShownOverACover(program, false);

    // Left on, it is on from the next start.
    ASSERT_TRUE(program.BringToFront());
    ToggleThroughTheMenu(program);
    ExpectOnTop(program, true);
    ASSERT_TRUE(CloseProgram(program));
    EXPECT_EQ("1", guitest::IniValue(program.ReadSettings(), "Main", "OnTop").value_or("missing"));
    ASSERT_TRUE(program.Start());
    EXPECT_TRUE(IsTopmost(program));
    ASSERT_TRUE(program.BringToFront());
    ExpectCheckMark(program, true);
    ExpectShownOverACover(program, true);
    EXPECT_TRUE(CloseProgram(program));
}

// A missing value, an empty one or one that is no number: off.
TEST(MainWindowKeepOnTop, StartsOffWithoutAReadableValue) {
    for (const char* file : {"", "[Main]\r\nOnTop=\r\n", "[Main]\r\nOnTop=yes\r\n", "[Main]\r\nOnTop=0\r\n"}) {
        SCOPED_TRACE(file);
        Program program;
        program.WriteSettings(file);
        ASSERT_TRUE(program.Start());
        EXPECT_FALSE(IsTopmost(program));
        EXPECT_TRUE(CloseProgram(program));
    }
}

// Dialogs opened while it is on are owned by the main window and stay above it.
TEST(MainWindowKeepOnTop, DialogsOpenedWhileOnStayAboveTheMainWindow) {
    Program program;
    program.WriteSettings("[Main]\r\nOnTop=1\r\n");
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(IsTopmost(program));
    struct Opener {
        UINT command;
        const wchar_t* caption;
    };
    for (const Opener& o : {Opener{IDM_ABOUTBOX, L"О проекте Trelvik"}, Opener{IDM_KEYCODE, L""}}) {
        SCOPED_TRACE(o.command);
        ::PostMessageW(program.Window(), WM_SYSCOMMAND, o.command, 0);
        HWND dialog = program.WaitForDialog(o.caption);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(program.Window(), ::GetWindow(dialog, GW_OWNER));
        EXPECT_TRUE(guitest::WaitUntil([&] { return IsAbove(dialog, program.Window()); }));
        ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(guitest::WaitForWindowGone(dialog));
    }
    EXPECT_TRUE(CloseProgram(program));
}

}  // namespace
