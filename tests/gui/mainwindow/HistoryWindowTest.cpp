// The history window of the real program: the system menu's last item opens it, owned by the main
// window and not modal, with keys of its own and waiting while a modal dialog of the main window is
// open; its lines for a scripted sequence of steps, following new steps and the
// undo and redo keys while it is open; Enter and a double click on a line; Copy; its place kept in
// the settings file; Escape and the main window's end close it.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "gui/mainwindow/HistoryWindowSteps.h"
#include "gui/mainwindow/MainWindowSteps.h"
#include "gui/support/ClipboardContents.h"
#include "gui/support/ScreenPixels.h"

namespace {

using guitest::Program;
using guitest::RemoteList;
using namespace mainwindow;

// The script run, then the window opened in front with its three lines; null (and a test failure)
// when any of that fails.
HWND OpenAfterTheScript(Program& program) {
    if (!program.Start() || !program.BringToFront() || !RunScript(program)) return nullptr;
    HWND history = OpenHistoryFromMenu(program);
    if (!history || !WaitForLines(history, 3, 2) || !BringWindowToFront(history)) return nullptr;
    return history;
}

const Line kScriptLines[] = {
    {L"1", L"C = A + 1", L"1", L"0x00 (0)", L"0x01 (1)"},
    {L"2", L"C = A + 1", L"1", L"0x01 (1)", L"0x02 (2)"},
    {L"3", L"Строка 2: HEX", L"2", L"0x00 (0)", L"0xAB (171)"},
};

// Pixels of the line's row in the system's grey text colour and in its ordinary text colour.
struct LineInk {
    int grey = 0, text = 0;
};

LineInk InkOf(HWND history, int line) {
    RemoteList list(HistoryList(history));
    RECT row = list.ItemRectOnScreen(line);
    guitest::ScreenPixels pixels;
    if (::IsRectEmpty(&row) || !pixels.Capture(row)) return {};
    const RECT all{0, 0, pixels.Width(), pixels.Height()};
    return {pixels.CountColour(all, ::GetSysColor(COLOR_GRAYTEXT)),
            pixels.CountColour(all, ::GetSysColor(COLOR_WINDOWTEXT))};
}

TEST(HistoryWindow, TheLastSystemMenuItemOpensItOwnedResizableAndNotModal) {
    Program program;
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.BringToFront());
    HWND history = OpenHistoryFromMenu(program);
    ASSERT_TRUE(history);
    EXPECT_EQ(program.Window(), ::GetWindow(history, GW_OWNER));
    EXPECT_TRUE(::GetWindowLongW(history, GWL_STYLE) & WS_THICKFRAME);
    // Not modal: the main window stays enabled and takes a typed, committed text.
    EXPECT_TRUE(::IsWindowEnabled(program.Window()));
    EXPECT_TRUE(::IsWindowEnabled(history));
    const LONG listStyle = ::GetWindowLongW(HistoryList(history), GWL_STYLE);
    EXPECT_EQ(LVS_REPORT | LVS_OWNERDATA, listStyle & (LVS_TYPEMASK | LVS_OWNERDATA));
    ASSERT_TRUE(program.BringToFront());
    ASSERT_TRUE(TypeAndCommit(program, IDC_DEC0, L"5"));
    ExpectRow(program, 0, L"00000101", L"5", L"5");

    // Its own keys: Tab walks its controls, as in any dialog.
    ASSERT_TRUE(BringWindowToFront(history));
    EXPECT_TRUE(guitest::WaitUntil([&] { return program.Focused() == HistoryList(history); }));
    guitest::PressKey(VK_TAB);
    EXPECT_TRUE(guitest::WaitUntil([&] { return program.Focused() == ::GetDlgItem(history, IDC_HISTORY_COPY); }));
    guitest::PressKey(VK_TAB);
    EXPECT_TRUE(guitest::WaitUntil([&] { return program.Focused() == ::GetDlgItem(history, IDCANCEL); }));

    // A modal dialog of the main window keeps it waiting too, until it closes.
    ASSERT_TRUE(program.BringToFront());
    guitest::Pump(::GetDoubleClickTime() + 50);
    ASSERT_TRUE(guitest::Click(program.Control(IDC_WIDTH0)));
    EXPECT_TRUE(guitest::WaitUntil([&] { return !::IsWindowEnabled(program.Window()); }));
    EXPECT_TRUE(guitest::WaitUntil([&] { return !::IsWindowEnabled(history); }));
    guitest::PressKey(VK_ESCAPE);
    EXPECT_TRUE(guitest::WaitUntil([&] { return ::IsWindowEnabled(program.Window()) != FALSE; }));
    EXPECT_TRUE(guitest::WaitUntil([&] { return ::IsWindowEnabled(history) != FALSE; }));
    CloseWithEscape(program, history);
}

TEST(HistoryWindow, ShowsOneLineAStepOldestFirstWithTheCurrentOneMarked) {
    Program program;
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.BringToFront());
    ASSERT_TRUE(RunScript(program));
    HWND history = OpenHistoryFromMenu(program);
    ASSERT_TRUE(history);
    ASSERT_TRUE(WaitForLines(history, 3, 2));
    ExpectLines(history, {kScriptLines[0], kScriptLines[1], Marked(kScriptLines[2])});
    // The list has the focus, so that the arrows and Enter work at once.
    EXPECT_EQ(HistoryList(history), program.Focused());
    CloseWithEscape(program, history);
}

TEST(HistoryWindow, FollowsNewStepsAndTheUndoAndRedoKeysWhileOpen) {
    Program program;
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.BringToFront());
    HWND history = OpenHistoryFromMenu(program);
    ASSERT_TRUE(history);
    ASSERT_TRUE(WaitForLines(history, 0, -1));
    ASSERT_TRUE(program.BringToFront());
    ASSERT_TRUE(RunScript(program));
    ASSERT_TRUE(WaitForLines(history, 3, 2));
    ExpectLines(history, {kScriptLines[0], kScriptLines[1], Marked(kScriptLines[2])});

    // Ctrl+Z in the main window moves the mark up; the undone line is greyed.
    ASSERT_TRUE(program.BringToFront());
    CtrlKey('Z');
    ExpectRow(program, 1, L"00000000", L"0", L"0");
    ASSERT_TRUE(WaitForLines(history, 3, 1));
    ExpectLines(history, {kScriptLines[0], Marked(kScriptLines[1]), Undone(kScriptLines[2])});
    CtrlKey('Z');
    ExpectRow(program, 0, L"00000001", L"1", L"1");
    ASSERT_TRUE(WaitForLines(history, 3, 0));
    // In front, so that the screen shows its lines (it opened over the main window).
    ASSERT_TRUE(BringWindowToFront(history));
    LineInk undone, done;
    EXPECT_TRUE(guitest::WaitUntil([&] {
        undone = InkOf(history, 2);
        done = InkOf(history, 0);
        return undone.grey > 10 && undone.text == 0 && done.text > 10 && done.grey == 0;
    })) << "undone line: "
        << undone.grey << " grey, " << undone.text << " text pixels; applied line: " << done.grey << " grey, "
        << done.text << " text pixels";
    RECT shown = {};
    ::GetWindowRect(history, &shown);
    guitest::SaveScreenshotIfAsked(RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)},
                                   L"history-undone.bmp");

    // Ctrl+Y redoes one; a new step then drops the one left undone.
    ASSERT_TRUE(program.BringToFront());
    CtrlKey('Y');
    ExpectRow(program, 0, L"00000010", L"2", L"2");
    ASSERT_TRUE(WaitForLines(history, 3, 1));
    ASSERT_TRUE(AddOne(program, L"3"));
    ASSERT_TRUE(WaitForLines(history, 3, 2));
    ExpectLines(history,
                {kScriptLines[0], kScriptLines[1], Marked({L"3", L"C = A + 1", L"1", L"0x02 (2)", L"0x03 (3)"})});
    CloseWithEscape(program, history);
}

TEST(HistoryWindow, EnterOrADoubleClickOnALineBringsTheRegistersToTheStateAfterIt) {
    Program program;
    HWND history = OpenAfterTheScript(program);
    ASSERT_TRUE(history);

    // Home takes the first line, Enter goes there: two steps undone as one move.
    guitest::PressKey(VK_HOME);
    guitest::PressKey(VK_RETURN);
    ASSERT_TRUE(WaitForLines(history, 3, 0));
    ExpectRow(program, 0, L"00000001", L"1", L"1");
    ExpectRow(program, 1, L"00000000", L"0", L"0");
    // The window stays open and keeps the keys.
    EXPECT_TRUE(::IsWindow(history));
    EXPECT_EQ(HistoryList(history), program.Focused());

    // A double click on the last line redoes both.
    RemoteList list(HistoryList(history));
    const RECT last = list.ItemRectOnScreen(2);
    ASSERT_FALSE(::IsRectEmpty(&last));
    const POINT at{last.left + 10, (last.top + last.bottom) / 2};
    ASSERT_TRUE(guitest::ClickAt(at));
    ASSERT_TRUE(guitest::ClickAt(at));
    ASSERT_TRUE(WaitForLines(history, 3, 2));
    ExpectRow(program, 0, L"00000010", L"2", L"2");
    ExpectRow(program, 1, L"10101011", L"AB", L"171");
    CloseWithEscape(program, history);
}

TEST(HistoryWindow, CopyPutsTheSelectedLinesOnTheClipboardByButtonAndCtrlC) {
    Program program;
    HWND history = OpenAfterTheScript(program);
    ASSERT_TRUE(history);

    // Lines 2 and 3 selected from the keyboard, copied with Ctrl+C.
    ASSERT_TRUE(guitest::SetClipboardText(L"before"));
    guitest::PressKey(VK_END);
    guitest::KeyDown(VK_SHIFT);
    guitest::PressKey(VK_UP);
    guitest::KeyUp(VK_SHIFT);
    CtrlKey('C');
    const std::wstring both = L"2\tC = A + 1\t1\t0x01 (1)\t0x02 (2)\r\n» 3\tСтрока 2: HEX\t2\t0x00 (0)\t0xAB (171)\r\n";
    std::wstring seen;
    EXPECT_TRUE(guitest::WaitUntil([&] {
        seen = guitest::ClipboardText().value_or(L"");
        return seen == both;
    }));
    // Only the first line, by the button.
    ASSERT_TRUE(guitest::SetClipboardText(L"before"));
    guitest::PressKey(VK_HOME);
    ASSERT_TRUE(guitest::Click(::GetDlgItem(history, IDC_HISTORY_COPY)));
    EXPECT_TRUE(guitest::WaitUntil(
        [&] { return guitest::ClipboardText().value_or(L"") == L"1\tC = A + 1\t1\t0x00 (0)\t0x01 (1)\r\n"; }));
    // Copying changed nothing.
    ASSERT_TRUE(WaitForLines(history, 3, 2));
    CloseWithEscape(program, history);
}

TEST(HistoryWindow, ItsPlaceIsKeptAndRestoredFromTheSettingsFile) {
    Program program;
    program.WriteSettings("[Main]\r\nHelp=1\r\n[History]\r\nX=600\r\nY=50\r\nXL=700\r\nYL=420\r\n");
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.BringToFront());
    HWND history = OpenHistoryFromMenu(program);
    ASSERT_TRUE(history);
    RECT shown = {};
    ::GetWindowRect(history, &shown);
    const RECT own = guitest::WithoutSizingBorder(history, shown);
    EXPECT_EQ(600, own.left);
    EXPECT_EQ(50, own.top);
    EXPECT_EQ(700, own.right - own.left);
    EXPECT_EQ(420, own.bottom - own.top);
    // The list takes the room, the buttons stay at the bottom (the resize manager's rules).
    RECT client = {}, list = {}, close = {};
    ::GetClientRect(history, &client);
    ::GetWindowRect(HistoryList(history), &list);
    ::GetWindowRect(::GetDlgItem(history, IDCANCEL), &close);
    ::MapWindowPoints(nullptr, history, reinterpret_cast<POINT*>(&list), 2);
    ::MapWindowPoints(nullptr, history, reinterpret_cast<POINT*>(&close), 2);
    EXPECT_NEAR(client.right - list.right, list.left, 1) << "the list keeps its margins";
    EXPECT_NEAR(list.right, close.right, 1);
    EXPECT_LT(list.bottom, close.top);
    EXPECT_GT(close.bottom, client.bottom - (close.bottom - close.top));

    // Moved and closed: the new place is stored without the sizing border, and the next opening
    // uses it.
    ::SetWindowPos(history, nullptr, 640, 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::GetWindowRect(history, &shown);
    const RECT moved = guitest::WithoutSizingBorder(history, shown);
    CloseWithEscape(program, history);
    ASSERT_TRUE(program.WaitForSetting("History", "X", std::to_string(moved.left)));
    EXPECT_TRUE(program.WaitForSetting("History", "Y", std::to_string(moved.top)));
    EXPECT_TRUE(program.WaitForSetting("History", "XL", "700"));
    history = OpenHistoryFromMenu(program);
    ASSERT_TRUE(history);
    ::GetWindowRect(history, &shown);
    EXPECT_EQ(moved.left, guitest::WithoutSizingBorder(history, shown).left);
    CloseWithEscape(program, history);
}

// The main window's rules: a size stored at another scaling is scaled, and a place larger than the
// work area is cut to it, so that the window opens inside it.
TEST(HistoryWindow, AStoredPlaceLargerThanTheWorkAreaOpensInsideIt) {
    Program program;
    program.WriteSettings("[Main]\r\nHelp=1\r\n[History]\r\nX=200\r\nY=100\r\nXL=1500\r\nYL=1400\r\nDpi=48\r\n");
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.BringToFront());
    HWND history = OpenHistoryFromMenu(program);
    ASSERT_TRUE(history);
    RECT work = {};
    ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    RECT shown = {};
    ::GetWindowRect(history, &shown);
    RECT inside = {};
    ::IntersectRect(&inside, &shown, &work);
    EXPECT_TRUE(::EqualRect(&inside, &shown))
        << shown.left << "," << shown.top << " - " << shown.right << "," << shown.bottom;
    EXPECT_EQ(work.right - work.left, shown.right - shown.left);
    CloseWithEscape(program, history);
}

TEST(HistoryWindow, ClosesWithTheMainWindowAndKeepsItsPlace) {
    Program program;
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.BringToFront());
    HWND history = OpenHistoryFromMenu(program);
    ASSERT_TRUE(history);
    ::SetWindowPos(history, nullptr, 300, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT shown = {};
    ::GetWindowRect(history, &shown);
    const RECT own = guitest::WithoutSizingBorder(history, shown);
    ::PostMessageW(program.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(program.WaitForExit());
    EXPECT_FALSE(::IsWindow(history));
    const std::string ini = program.ReadSettings();
    EXPECT_EQ(std::to_string(own.left), guitest::IniValue(ini, "History", "X").value_or("missing"));
    EXPECT_EQ(std::to_string(own.top), guitest::IniValue(ini, "History", "Y").value_or("missing"));
}

}  // namespace
