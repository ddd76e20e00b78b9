// The row popup menu as compiled into the program: one popup holding exactly the three row
// operations, in order, without separators; the string table's Russian rows for them, which the
// program shows, are the resource's own texts.
#include <gtest/gtest.h>
#include <string>

#include "framework/Win32.h"
#include "res/resource.h"
#include "win32/resources/StringTables.h"

namespace {

struct Item {
    UINT id;
    const wchar_t* text;
};

std::wstring ItemText(HMENU menu, UINT position) {
    wchar_t text[64] = {};
    ::GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
    return text;
}

TEST(RowMenu, OnePopupWithTheThreeRowOperations) {
    HMENU menu = ::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_ROW_MENU));
    ASSERT_TRUE(menu);
    ASSERT_EQ(1, ::GetMenuItemCount(menu));
    EXPECT_EQ(L"M", ItemText(menu, 0));
    HMENU popup = ::GetSubMenu(menu, 0);
    ASSERT_TRUE(popup);

    const Item expected[] = {{ID_ROW_CLEAR, L"Очистить"}, {ID_ROW_FILL, L"Заполнить"}, {ID_ROW_INVERT, L"Инверсия"}};
    ASSERT_EQ(3, ::GetMenuItemCount(popup));
    for (UINT i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "item " << i);
        EXPECT_EQ(expected[i].id, ::GetMenuItemID(popup, static_cast<int>(i)));
        EXPECT_EQ(expected[i].text, ItemText(popup, i));
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU;
        ASSERT_TRUE(::GetMenuItemInfoW(popup, i, TRUE, &info));
        EXPECT_EQ(static_cast<UINT>(MFT_STRING), info.fType);
        EXPECT_EQ(0u, info.fState & (MFS_DISABLED | MFS_GRAYED | MFS_CHECKED));
        EXPECT_FALSE(info.hSubMenu);
    }
    ::DestroyMenu(menu);
}

TEST(RowMenu, TheRussianTextsOfTheStringTableAreTheResources) {
    HMENU menu = ::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_ROW_MENU));
    ASSERT_TRUE(menu);
    HMENU popup = ::GetSubMenu(menu, 0);
    ASSERT_TRUE(popup);
    const UINT texts[] = {IDS_ROW_MENU_CLEAR, IDS_ROW_MENU_FILL, IDS_ROW_MENU_INVERT};
    ASSERT_EQ(3, ::GetMenuItemCount(popup));
    for (UINT i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "item " << i);
        EXPECT_EQ(ItemText(popup, i), RussianText(texts[i]));
    }
    ::DestroyMenu(menu);
}

}  // namespace
