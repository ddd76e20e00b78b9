// "Поверх всех окон" in the real program's system menu, opened with a click on the caption's icon
// and walked with the keyboard. The item is found once while it is checked: it is the last item
// with a check mark, counted from the menu's end, so items added after it do not move the count.
#pragma once

#include <gtest/gtest.h>

#include "gui/support/PopupMenuScreen.h"
#include "gui/support/Program.h"

namespace mainwindow {

class OnTopMenuItem {
public:
    // With keep on top on: opens the menu, walks up from its last item to the first one that shows
    // a check mark and keeps the count; the menu stays open with that item highlighted.
    HWND OpenAndFind(const guitest::Program& program) {
        HWND menu = OpenMenu(program);
        if (!menu) return nullptr;
        int top = -1;
        for (int ups = 1; ups <= kMostItems; ++ups) {
            if (!Up(menu, &top)) return nullptr;
            if (guitest::HighlightedItemMarkPixels(menu) > kMarkPixels) {
                m_upsFromEnd = ups;
                return menu;
            }
        }
        ADD_FAILURE() << "no item of the system menu shows a check mark";
        return nullptr;
    }

    // Opens the menu with the item highlighted (after OpenAndFind).
    HWND Open(const guitest::Program& program) const {
        if (m_upsFromEnd <= 0) {
            ADD_FAILURE() << "the item has not been found";
            return nullptr;
        }
        HWND menu = OpenMenu(program);
        if (!menu) return nullptr;
        int top = -1;
        for (int ups = 1; ups <= m_upsFromEnd; ++ups) {
            if (!Up(menu, &top)) return nullptr;
        }
        return menu;
    }

    static bool ShowsCheckMark(HWND menu) { return guitest::HighlightedItemMarkPixels(menu) > kMarkPixels; }

    // Chooses the item with Enter; its command arrives after the menu has gone.
    bool Toggle(const guitest::Program& program) const {
        HWND menu = Open(program);
        if (!menu) return false;
        guitest::PressKey(VK_RETURN);
        return guitest::WaitForWindowGone(menu);
    }

private:
    static constexpr int kMostItems = 20;
    static constexpr int kMarkPixels = 5;

    // A second click on the icon within the double-click time would close the window: that time is
    // waited out first.
    static HWND OpenMenu(const guitest::Program& program) {
        guitest::Pump(::GetDoubleClickTime() + 50);
        POINT icon;
        if (!guitest::SystemMenuIcon(program.Window(), &icon)) {
            ADD_FAILURE() << "no system menu icon in the caption";
            return nullptr;
        }
        if (!guitest::ClickAt(icon)) return nullptr;
        return program.WaitForPopupMenu();
    }

    // Up moves the highlight one item up (from none: onto the last item). Waited for by the
    // highlight's place; the item's check mark is drawn with it.
    static bool Up(HWND menu, int* top) {
        const int before = *top;
        guitest::PressKey(VK_UP);
        const bool moved = guitest::WaitUntil([&] {
            *top = guitest::HighlightedItemTop(menu);
            return *top >= 0 && (before < 0 || *top < before);
        });
        if (!moved) ADD_FAILURE() << "the highlight did not move up from row " << before;
        return moved;
    }

    int m_upsFromEnd = 0;
};

}  // namespace mainwindow
