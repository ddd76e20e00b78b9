// The row popup menu of the real program: each row's "x" button opens it at the mouse pointer, and
// its items act on that row whatever operands are chosen.
#include <gtest/gtest.h>

#include "gui/mainwindow/MainWindowSteps.h"
#include "gui/mainwindow/RowPopup.h"
#include "gui/support/PopupMenuScreen.h"
#include "gui/support/ScreenPixels.h"

namespace {

using guitest::Program;
using mainwindow::ExpectRow;
using mainwindow::TypeInto;
using mainwindow::WaitForDec;

enum Item { kClear = 0, kFill = 1, kInvert = 2 };

// The three items come first; the popup's additions follow them (RowPopup.h).
bool ClickItem(HWND popup, Item item) {
    return guitest::ClickPopupItem(popup, mainwindow::kRowPopupGroups, item);
}

// The popup's top-left corner lies at the point (flags 0).
void ExpectPopupAt(HWND popup, POINT point) {
    RECT shown = {};
    ASSERT_TRUE(::GetWindowRect(popup, &shown));
    EXPECT_EQ(point.x, shown.left);
    EXPECT_EQ(point.y, shown.top);
}

POINT CursorPos() {
    POINT at = {};
    ::GetCursorPos(&at);
    return at;
}

TEST(MainWindowRowMenu, ItemsActOnTheRowWhoseButtonOpenedThePopup) {
    Program program;
    ASSERT_TRUE(program.Start());
    // Operands elsewhere: the items must not follow them.
    ASSERT_TRUE(mainwindow::ChooseOperands(program, 4, 3, 1));
    ASSERT_TRUE(TypeInto(program, IDC_DEC3, L"300"));

    // The click commits the typed 300 before the popup opens.
    ASSERT_TRUE(guitest::Click(program.Control(IDC_ROWMENU3)));
    HWND popup = program.WaitForPopupMenu();
    ASSERT_TRUE(popup);
    ExpectRow(program, 3, L"00101100", L"12C", L"300");
    ExpectPopupAt(popup, CursorPos());
    ASSERT_TRUE(ClickItem(popup, kInvert));
    // The low eight bits flip, bit 8 stays.
    ASSERT_TRUE(WaitForDec(program, 3, L"467"));
    ExpectRow(program, 3, L"11010011", L"1D3", L"467");

    // Closed without a choice: nothing changes.
    const mainwindow::Rows before = mainwindow::ReadRows(program);
    ASSERT_TRUE(guitest::Click(program.Control(IDC_ROWMENU1)));
    popup = program.WaitForPopupMenu();
    ASSERT_TRUE(popup);
    guitest::PressKey(VK_ESCAPE);
    ASSERT_TRUE(guitest::WaitForWindowGone(popup));
    EXPECT_TRUE(program.WaitForFocus(IDC_ROWMENU1));
    mainwindow::ExpectRowsUnchanged(program, before);

    // The next popup acts on its own row.
    ASSERT_TRUE(guitest::Click(program.Control(IDC_ROWMENU2)));
    popup = program.WaitForPopupMenu();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(ClickItem(popup, kFill));
    ASSERT_TRUE(WaitForDec(program, 2, L"255"));
    ExpectRow(program, 2, L"11111111", L"FF", L"255");
    ExpectRow(program, 1, L"00000000", L"0", L"0");
    ExpectRow(program, 3, L"11010011", L"1D3", L"467");

    ASSERT_TRUE(guitest::Click(program.Control(IDC_ROWMENU3)));
    popup = program.WaitForPopupMenu();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(ClickItem(popup, kClear));
    ASSERT_TRUE(WaitForDec(program, 3, L"0"));
    ExpectRow(program, 3, L"00000000", L"0", L"0");
    ExpectRow(program, 2, L"11111111", L"FF", L"255");
    // The operands are as they were chosen.
    EXPECT_TRUE(program.IsChecked(IDC_RADIO_A4));
    EXPECT_TRUE(program.IsChecked(IDC_RADIO_B3));
    EXPECT_TRUE(program.IsChecked(IDC_RADIO_C1));
}

// "Заполнить" sets exactly the width's bits, clearing any above it; "Очистить" clears all 64.
TEST(MainWindowRowMenu, FillAndClearAtTheRowsWidth) {
    Program program;
    program.WriteSettings("[Main]\r\nB0=64\r\nB1=2\r\n");
    ASSERT_TRUE(program.Start());
    struct Case {
        int row;
        const wchar_t* typedHex;
        Item item;
        const wchar_t* bin;
        const wchar_t* hex;
        const wchar_t* dec;
    };
    const Case cases[] = {
        {0, L"5", kFill, L"11111111'11111111'11111111'11111111'11111111'11111111'11111111'11111111",
         L"FFFFFFFFFFFFFFFF", L"18446744073709551615"},
        {0, L"123", kClear, L"00000000'00000000'00000000'00000000'00000000'00000000'00000000'00000000", L"0", L"0"},
        {1, L"1FF", kFill, L"11", L"3", L"3"},
        {1, L"1FF", kClear, L"00", L"0", L"0"},
        {2, L"1FF", kInvert, L"00000000", L"100", L"256"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << ", item " << c.item);
        ASSERT_TRUE(TypeInto(program, kHexEditIds[c.row], c.typedHex));
        ASSERT_TRUE(guitest::Click(program.Control(kRowMenuButtonIds[c.row])));
        HWND popup = program.WaitForPopupMenu();
        ASSERT_TRUE(popup);
        ASSERT_TRUE(ClickItem(popup, c.item));
        ASSERT_TRUE(WaitForDec(program, c.row, c.dec));
        ExpectRow(program, c.row, c.bin, c.hex, c.dec);
    }
}

// From the keyboard the popup still opens at the mouse pointer, wherever that is.
TEST(MainWindowRowMenu, TheSpaceBarOpensThePopupAtTheMousePointer) {
    Program program;
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.BringToFront());
    guitest::FocusControl(program.Control(IDC_ROWMENU4));
    ASSERT_TRUE(program.WaitForFocus(IDC_ROWMENU4));

    // A point on the window's left part, far from the button.
    const RECT client = program.ClientRectOnScreen();
    const POINT pointer = {client.left + 20, client.top + (client.bottom - client.top) * 3 / 4};
    ASSERT_TRUE(guitest::MoveCursor(pointer));
    guitest::PressKey(VK_SPACE);
    HWND popup = program.WaitForPopupMenu();
    ASSERT_TRUE(popup);
    ExpectPopupAt(popup, pointer);
    ASSERT_TRUE(ClickItem(popup, kFill));
    ASSERT_TRUE(WaitForDec(program, 4, L"255"));
    ExpectRow(program, 4, L"11111111", L"FF", L"255");
    ExpectRow(program, 0, L"00000000", L"0", L"0");
}

// Until a popup is on the screen, its place shows what was there before: a space-opened popup
// appears at the pointer, which a command's click left over the command buttons, and there the
// main window shows rows of plain background between the rows of its boxes and buttons. A window
// drawn like that, in the popup's size, stands for that moment; the reader must not take it for the
// popup (it did, and a click meant for "Инверсия" went to "Обратный порядок байтов").
constexpr RECT kBackdrop = {300, 300, 496, 477};
constexpr int kBandHeight = 6;

int BandTop(int band) {
    return (kBackdrop.bottom - kBackdrop.top) * (band + 1) / 3;
}

LRESULT CALLBACK DrawLikeTheCommandGroup(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return ::DefWindowProcW(hwnd, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(hwnd, &paint);
    RECT client;
    ::GetClientRect(hwnd, &client);
    ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_WINDOW));
    for (int band = 0; band < 2; ++band) {
        const RECT plain = {0, BandTop(band), client.right, BandTop(band) + kBandHeight};
        ::FillRect(dc, &plain, ::GetSysColorBrush(COLOR_BTNFACE));
    }
    ::EndPaint(hwnd, &paint);
    return 0;
}

TEST(MainWindowRowMenu, WhatShowsBeforeThePopupIsDrawnIsNotTakenForIt) {
    WNDCLASSW type = {};
    type.lpfnWndProc = DrawLikeTheCommandGroup;
    type.hInstance = ::GetModuleHandleW(nullptr);
    type.lpszClassName = L"TrelvikTestBackdrop";
    ::RegisterClassW(&type);
    HWND backdrop = ::CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, type.lpszClassName, L"", WS_POPUP | WS_VISIBLE,
                                      kBackdrop.left, kBackdrop.top, kBackdrop.right - kBackdrop.left,
                                      kBackdrop.bottom - kBackdrop.top, nullptr, nullptr, type.hInstance, nullptr);
    ASSERT_TRUE(backdrop);
    guitest::ScreenPixels pixels;
    const int middle = (kBackdrop.right - kBackdrop.left) / 2;
    ASSERT_TRUE(guitest::WaitUntil([&] {
        return pixels.Capture(kBackdrop) && pixels.At(middle, BandTop(0) + 1) == ::GetSysColor(COLOR_BTNFACE) &&
               pixels.At(middle, BandTop(1) + 1) == ::GetSysColor(COLOR_BTNFACE) &&
               pixels.At(middle, 20) == ::GetSysColor(COLOR_WINDOW);
    }));
    guitest::PopupOnScreen shown;
    EXPECT_FALSE(shown.ShowsNow(backdrop, mainwindow::kRowPopupGroups));
    ::DestroyWindow(backdrop);
}

}  // namespace
