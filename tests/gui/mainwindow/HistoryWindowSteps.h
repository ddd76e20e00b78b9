// The history window of the real program as a user reaches it: the system menu's last item, the
// window found by its caption, its list read from outside, keys given to it in front; a script of
// steps to fill it.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "gui/mainwindow/MainWindowSteps.h"
#include "gui/mainwindow/SystemMenuSteps.h"
#include "gui/support/Program.h"
#include "gui/support/RemoteList.h"
#include "res/resource.h"

namespace mainwindow {

inline constexpr wchar_t kHistoryCaption[] = L"История";
inline constexpr wchar_t kEnglishHistoryCaption[] = L"History";
inline constexpr int kHistoryColumns = 5;
// The state line's mark in the number column.
inline constexpr wchar_t kCurrentMark[] = L"» ";

// Chosen with the keyboard in the system menu, as a user does, and found by its caption; null (and
// a test failure) when no window comes.
inline HWND OpenHistoryFromMenu(const guitest::Program& program, const wchar_t* caption = kHistoryCaption) {
    HWND menu = OpenSystemMenuAt(program, kHistoryFromLast);
    if (!menu) return nullptr;
    guitest::PressKey(VK_RETURN);
    guitest::WaitForWindowGone(menu);
    return program.WaitForDialog(caption);
}

// Brings a window of the program to the front and waits until its thread has put the focus in it.
inline bool BringWindowToFront(HWND window) {
    ::SetForegroundWindow(window);
    const bool front = guitest::WaitUntil([&] {
        if (::GetForegroundWindow() != window) return false;
        GUITHREADINFO info = {};
        info.cbSize = sizeof info;
        return ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info) && info.hwndActive == window &&
               info.hwndFocus != nullptr;
    });
    if (!front) ADD_FAILURE() << "the window did not come to the front";
    return front;
}

inline HWND HistoryList(HWND history) {
    return ::GetDlgItem(history, IDC_HISTORY_LIST);
}

// Waits until the list has `count` lines and line `marked` (-1: none) carries the mark.
inline bool WaitForLines(HWND history, int count, int marked) {
    guitest::RemoteList list(HistoryList(history));
    int seen = -1;
    const bool done = guitest::WaitUntil([&] {
        seen = list.Count();
        if (seen != count) return false;
        for (int line = 0; line < count; ++line) {
            const bool hasMark = list.Text(line, 0).rfind(kCurrentMark, 0) == 0;
            if (hasMark != (line == marked)) return false;
        }
        return true;
    });
    if (!done) ADD_FAILURE() << "expected " << count << " lines marked at " << marked << ", seen " << seen << " lines";
    return done;
}

// A click into a box soon after the last click would be a double click, which gives an edit box
// no focus: that time is waited out.
inline bool TypeAndCommit(const guitest::Program& program, int id, const std::wstring& text) {
    guitest::Pump(::GetDoubleClickTime() + 50);
    if (!TypeInto(program, id, text)) return false;
    guitest::PressKey(VK_TAB);
    return guitest::WaitUntil([&] { return program.FocusedId() != id; });
}

// "+" with the constant 1 on row 0 (A = C = row 0), until row 0's DEC box shows `dec`.
inline bool AddOne(const guitest::Program& program, const std::wstring& dec) {
    guitest::Pump(::GetDoubleClickTime() + 50);
    return guitest::Click(program.Control(IDC_ADD)) && WaitForDec(program, 0, dec);
}

// Three steps: two commands and a typed HEX text.
inline bool RunScript(const guitest::Program& program) {
    return TypeAndCommit(program, IDC_CONSTANT, L"1") && ChooseOperands(program, 0, 0, 0) && AddOne(program, L"1") &&
           AddOne(program, L"2") && TypeAndCommit(program, IDC_HEX1, L"AB");
}

using Line = std::vector<std::wstring>;

inline Line Marked(Line line) {
    line[0] = kCurrentMark + line[0];
    return line;
}

inline Line Undone(Line line) {
    line[0] = L"(" + line[0] + L")";
    return line;
}

inline void ExpectLines(HWND history, const std::vector<Line>& expected) {
    guitest::RemoteList list(HistoryList(history));
    ASSERT_TRUE(list.ok());
    ASSERT_EQ(static_cast<int>(expected.size()), list.Count());
    for (size_t line = 0; line < expected.size(); ++line) {
        EXPECT_EQ(expected[line], list.Line(static_cast<int>(line), kHistoryColumns)) << "line " << line;
    }
}

inline void CtrlKey(WORD key, bool shift = false) {
    guitest::KeyDown(VK_CONTROL);
    if (shift) guitest::KeyDown(VK_SHIFT);
    guitest::PressKey(key);
    if (shift) guitest::KeyUp(VK_SHIFT);
    guitest::KeyUp(VK_CONTROL);
}

// Escape, then the window is gone and the main window takes the keys again.
inline void CloseWithEscape(const guitest::Program& program, HWND history) {
    ASSERT_TRUE(BringWindowToFront(history));
    guitest::PressKey(VK_ESCAPE);
    EXPECT_TRUE(guitest::WaitForWindowGone(history));
    EXPECT_TRUE(program.IsRunning());
}

}  // namespace mainwindow
