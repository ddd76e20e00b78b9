// CKeyCode opened over a main window (the host): its columns, the 256 rows with their texts, the
// selection and focus it opens with, F1, and the three ways it closes.
#include <gtest/gtest.h>
#include <string>

#include "LinkHost.h"
#include "gui/support/GuiTest.h"
#include "res/resource.h"

namespace {

using namespace linktest;

std::wstring ItemText(HWND list, int item, int subItem) {
    wchar_t text[64] = {};
    LVITEMW lvi = {};
    lvi.iSubItem = subItem;
    lvi.pszText = text;
    lvi.cchTextMax = 64;
    ::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&lvi));
    return text;
}

HWND OpenTable(HWND host) {
    ::PostMessageW(host, kOpenKeyCode, 0, 0);
    return guitest::WaitForDialog(L"");
}

TEST(CodeTable, ColumnsRowsSelectionAndFocus) {
    CLinkHost host;
    RunHost(host, [&](HWND hwnd) {
        HWND table = OpenTable(hwnd);
        ASSERT_TRUE(table);
        EXPECT_EQ(hwnd, ::GetWindow(table, GW_OWNER));
        HWND list = ::GetDlgItem(table, IDC_KEYCODE_LIST);
        ASSERT_TRUE(list);
        EXPECT_EQ(static_cast<DWORD>(LVS_REPORT), ::GetWindowLongW(list, GWL_STYLE) & (LVS_TYPEMASK | LVS_SINGLESEL));
        const DWORD extended = static_cast<DWORD>(::SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
        EXPECT_EQ(static_cast<DWORD>(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES),
                  extended & (LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES));

        const wchar_t* const headings[] = {L"Код", L"Hex", L"Chr"};
        for (int column = 0; column < 3; ++column) {
            wchar_t text[32] = {};
            LVCOLUMNW col = {};
            col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
            col.pszText = text;
            col.cchTextMax = 32;
            ASSERT_TRUE(::SendMessageW(list, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&col))) << column;
            EXPECT_EQ(std::wstring(headings[column]), text);
            EXPECT_EQ(40, col.cx);
            EXPECT_EQ(LVCFMT_LEFT, col.fmt & LVCFMT_JUSTIFYMASK);
        }
        LVCOLUMNW none = {};
        none.mask = LVCF_WIDTH;
        EXPECT_FALSE(::SendMessageW(list, LVM_GETCOLUMNW, 3, reinterpret_cast<LPARAM>(&none)));

        ASSERT_EQ(256, ::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
        for (int code = 0; code < 256; ++code) ASSERT_EQ(std::to_wstring(code), ItemText(list, code, 0));
        struct Row {
            int code;
            const wchar_t* hex;
            const wchar_t* chr;
        };
        const Row rows[] = {
            {0, L"0", L""},        {10, L"a", L""},    {32, L"20", L""},        {33, L"21", L"!"},  {65, L"41", L"A"},
            {127, L"7f", L"\x7f"}, {168, L"a8", L"Ё"}, {192, L"c0", L"\u0410"}, {255, L"ff", L"я"},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.code);
            EXPECT_EQ(row.hex, ItemText(list, row.code, 1));
            EXPECT_EQ(row.chr, ItemText(list, row.code, 2));
        }
        // 152 has no character in the code page, and still its entry.
        EXPECT_EQ(1u, ItemText(list, 152, 2).size());

        EXPECT_EQ(1, ::SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0));
        EXPECT_EQ(static_cast<LRESULT>(LVIS_SELECTED | LVIS_FOCUSED),
                  ::SendMessageW(list, LVM_GETITEMSTATE, 0, LVIS_SELECTED | LVIS_FOCUSED));
        EXPECT_EQ(0, ::SendMessageW(list, LVM_GETTOPINDEX, 0, 0));
        EXPECT_TRUE(guitest::WaitUntil([&] { return guitest::FocusedWindow(table) == list; }));

        // F1 stays here: the host (the main window) hears nothing, and the table stays open.
        guitest::PressKey(VK_F1);
        // The key is handled by now; a window it opened would have disabled the table (modal).
        guitest::WaitForUiIdle();
        EXPECT_EQ(0, host.helpCount.load());
        EXPECT_TRUE(::IsWindowVisible(table));
        EXPECT_TRUE(::IsWindowEnabled(table));
        guitest::PressKey(VK_ESCAPE);
        EXPECT_TRUE(guitest::WaitForWindowGone(table));
    });
}

TEST(CodeTable, OkEnterAndEscapeAllClose) {
    enum Way { ClickOk, Enter, Escape };
    CLinkHost host;
    RunHost(host, [&](HWND hwnd) {
        for (Way way : {ClickOk, Enter, Escape}) {
            SCOPED_TRACE(way);
            host.lastResult = 0;
            HWND table = OpenTable(hwnd);
            ASSERT_TRUE(table);
            ASSERT_TRUE(guitest::WaitUntil(
                [&] { return guitest::FocusedWindow(table) == ::GetDlgItem(table, IDC_KEYCODE_LIST); }));
            switch (way) {
            case ClickOk:
                EXPECT_EQ(L"ОК", guitest::DlgItemTextW(table, IDCANCEL));
                guitest::Click(::GetDlgItem(table, IDCANCEL));
                break;
            case Enter: guitest::PressKey(VK_RETURN); break;
            case Escape: guitest::PressKey(VK_ESCAPE); break;
            }
            ASSERT_TRUE(guitest::WaitForWindowGone(table));
            guitest::WaitUntil([&] { return host.lastResult.load() == IDCANCEL; });
            EXPECT_EQ(IDCANCEL, host.lastResult.load());
        }
    });
}

}  // namespace
