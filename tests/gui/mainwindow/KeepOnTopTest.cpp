// "Поверх всех окон" in the real program's system menu: its check mark as the screen shows it,
// the main window's topmost state, the settings key after each toggle and at the next start. What
// the screen shows with other programs' windows over it is tested under a window manager
// (tests/gui/ontop).
#include <gtest/gtest.h>
#include <string>

#include "gui/mainwindow/OnTopMenu.h"
#include "gui/support/PopupMenuScreen.h"
#include "gui/support/Program.h"
#include "res/resource.h"

namespace {

using guitest::Program;
using mainwindow::OnTopMenuItem;

// Escape leaves the menu mode of the caption running; a click on a label ends it without doing
// anything else.
void CloseMenu(const Program& program, HWND menu) {
    guitest::PressKey(VK_ESCAPE);
    guitest::WaitForWindowGone(menu);
    guitest::Click(program.Control(IDC_LABEL_BIN));
}

void ExpectCheckMark(const Program& program, const OnTopMenuItem& item, bool checked) {
    SCOPED_TRACE(checked ? "checked" : "not checked");
    HWND menu = item.Open(program);
    ASSERT_TRUE(menu);
    int marks = -1;
    const bool seen = guitest::WaitUntil([&] {
        marks = guitest::HighlightedItemMarkPixels(menu);
        return checked ? OnTopMenuItem::ShowsCheckMark(menu) : marks == 0;
    });
    EXPECT_TRUE(seen) << marks << " pixels in the check-mark margin (-1: no item highlighted)";
    CloseMenu(program, menu);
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

bool IsAbove(HWND upper, HWND lower) {
    for (HWND w = ::GetWindow(upper, GW_HWNDNEXT); w; w = ::GetWindow(w, GW_HWNDNEXT)) {
        if (w == lower) return true;
    }
    return false;
}

bool CloseProgram(Program& program) {
    ::PostMessageW(program.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    return program.WaitForExit();
}

// Found while on (its check mark), then switched off and on through the menu, and kept over a
// restart either way.
TEST(MainWindowKeepOnTop, TheItemTogglesTheTopmostStateAndTheSettingAndIsKeptOverARestart) {
    Program program;
    ASSERT_TRUE(program.WriteSettings("[Main]\r\nOnTop=1\r\n"));
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.BringToFront());
    EXPECT_TRUE(IsTopmost(program));
    OnTopMenuItem item;
    HWND menu = item.OpenAndFind(program);
    ASSERT_TRUE(menu);
    CloseMenu(program, menu);

    ASSERT_TRUE(program.BringToFront());
    ASSERT_TRUE(item.Toggle(program));
    ExpectOnTop(program, false);
    ExpectCheckMark(program, item, false);

    ASSERT_TRUE(program.BringToFront());
    ASSERT_TRUE(item.Toggle(program));
    ExpectOnTop(program, true);
    ExpectCheckMark(program, item, true);

    // Left off, it is off from the next start.
    ASSERT_TRUE(program.BringToFront());
    ASSERT_TRUE(item.Toggle(program));
    ExpectOnTop(program, false);
    ASSERT_TRUE(CloseProgram(program));
    EXPECT_EQ("0", guitest::IniValue(program.ReadSettings(), "Main", "OnTop").value_or("missing"));
    ASSERT_TRUE(program.Start());
    EXPECT_FALSE(IsTopmost(program));
    ASSERT_TRUE(program.BringToFront());
    ExpectCheckMark(program, item, false);

    // Left on, it is on from the next start.
    ASSERT_TRUE(program.BringToFront());
    ASSERT_TRUE(item.Toggle(program));
    ExpectOnTop(program, true);
    ASSERT_TRUE(CloseProgram(program));
    EXPECT_EQ("1", guitest::IniValue(program.ReadSettings(), "Main", "OnTop").value_or("missing"));
    ASSERT_TRUE(program.Start());
    EXPECT_TRUE(IsTopmost(program));
    ASSERT_TRUE(program.BringToFront());
    ExpectCheckMark(program, item, true);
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
