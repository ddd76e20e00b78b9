// The main window's system menu as a user opens it: a click on the caption's icon, then the Up
// key to an item counted from the end of the menu (the program's items come last).
#pragma once

#include <gtest/gtest.h>

#include "gui/support/PopupMenuScreen.h"
#include "gui/support/Program.h"
#include "res/resource.h"

namespace mainwindow {

// The program's items, counted from the last.
enum SystemMenuItemFromLast {
    kHistoryFromLast = 0,
    kEnglishFromLast = 1,
    kSignedDecFromLast = 2,
    kOnTopFromLast = 3,
    kKeypadFromLast = 4
};

// Opens the menu and highlights the item: the first Up wraps round to the last item, each further
// one moves up by one. Returns the menu window, or null (and a test failure). A second click on
// the icon within the double-click time would close the window: that time is waited out first.
inline HWND OpenSystemMenuAt(const guitest::Program& program, int fromLast) {
    guitest::Pump(::GetDoubleClickTime() + 50);
    POINT icon;
    if (!guitest::SystemMenuIcon(program.Window(), &icon)) {
        ADD_FAILURE() << "no system menu icon in the caption";
        return nullptr;
    }
    if (!guitest::ClickAt(icon)) return nullptr;
    HWND menu = program.WaitForPopupMenu();
    if (!menu) return nullptr;
    guitest::PressKey(VK_UP);
    int top = -1;
    if (!guitest::WaitUntil([&] { return (top = guitest::HighlightedItemTop(menu)) >= 0; })) {
        ADD_FAILURE() << "no item of the menu is highlighted";
        return nullptr;
    }
    for (int step = 0; step < fromLast; ++step) {
        guitest::PressKey(VK_UP);
        const int below = top;
        if (!guitest::WaitUntil([&] {
                top = guitest::HighlightedItemTop(menu);
                return top >= 0 && top < below;
            })) {
            ADD_FAILURE() << "the highlight did not move up from the item at " << below;
            return nullptr;
        }
    }
    return menu;
}

// Opens the menu at the item and waits until it shows its check mark, or shows none; then closes
// the menu. Escape leaves the caption's menu mode running; a click on a label ends it and moves no
// focus.
inline void ExpectSystemMenuCheckMark(const guitest::Program& program, int fromLast, bool checked) {
    SCOPED_TRACE(checked ? "checked" : "not checked");
    HWND menu = OpenSystemMenuAt(program, fromLast);
    ASSERT_TRUE(menu);
    int marks = -1;
    const bool seen = guitest::WaitUntil([&] {
        marks = guitest::HighlightedItemMarkPixels(menu);
        return checked ? marks > 5 : marks == 0;
    });
    EXPECT_TRUE(seen) << marks << " pixels in the check-mark margin (-1: no item highlighted)";
    guitest::PressKey(VK_ESCAPE);
    guitest::WaitForWindowGone(menu);
    guitest::Click(program.Control(IDC_LABEL_BIN));
}

// Chooses the item with Enter; its command arrives a moment after the menu has gone.
inline bool ChooseFromSystemMenu(const guitest::Program& program, int fromLast) {
    HWND menu = OpenSystemMenuAt(program, fromLast);
    if (!menu) return false;
    guitest::PressKey(VK_RETURN);
    return guitest::WaitForWindowGone(menu);
}

}  // namespace mainwindow
