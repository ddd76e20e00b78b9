// The bit editor at widths that would make it wider than the work area: bits 63..32 in a row
// above bits 31..0, each row's groups from the left edge (the narrowing rule per row), the buttons
// below; one row, as the template has it, wherever one row fits. In Russian and in English.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "LanguageRuns.h"
#include "LayoutCheck.h"
#include "app/MainWindowControls.h"
#include "gui/support/Program.h"
#include "res/resource.h"

namespace {

using guitest::Program;

// kBitCheckIds of the bit editor: position p (bit 63 - p), group by group.
constexpr int kFirstCheckOfGroup[8] = {1039, 1047, 1071, 1087, 1167, 1182, 1198, 1214};
constexpr int kBit0Check = 1221;
constexpr int kCancel = 2;

RECT RectIn(HWND dialog, HWND control) {
    RECT rect;
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The dialog's horizontal base unit as the dialog manager takes it from the font (the average
// width of the 52 letters), and the one-row window width the template gives for `groups` groups.
int OneRowWidth(HWND dialog, int groups) {
    const scaling::DialogFont font;
    const SIZE letters = font.Extent(L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int baseX = (letters.cx / 26 + 1) / 2;
    // Narrowed: one label's width right of the bit-0 label or of "Отмена", whichever ends further right.
    const int units = groups == 8 ? 611 : std::max(7 + 75 * (groups - 1) + 63 + 8, 119) + 8;
    RECT window, client;
    ::GetWindowRect(dialog, &window);
    ::GetClientRect(dialog, &client);
    return ::MulDiv(units, baseX, 4) + (window.right - window.left) - client.right;
}

class BitEditorRows : public testing::TestWithParam<scaling::LanguageRun> {};

TEST_P(BitEditorRows, TwoRowsOnlyWhereOneWouldNotFit) {
    for (const int width : {40, 56, 64}) {
        SCOPED_TRACE(testing::Message() << "width " << width << " at " << scaling::ScreenDpi() << " DPI");
        Program program;
        ASSERT_TRUE(
            program.WriteSettings(scaling::SettingsIn(GetParam(), "Help=1\r\nB0=" + std::to_string(width) + "\r\n")));
        ASSERT_TRUE(program.Start());
        ASSERT_TRUE(guitest::Click(program.Control(kBinButtonIds[0])));
        HWND dialog = scaling::WaitForDialogOf(program, IDD_EDIT_BIN);
        ASSERT_TRUE(dialog);
        const int groups = (width + 7) / 8;
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof monitor;
        ::GetMonitorInfoW(::MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
        const int workWidth = monitor.rcWork.right - monitor.rcWork.left;
        const int oneRow = OneRowWidth(dialog, groups);
        const RECT bit0 = RectIn(dialog, ::GetDlgItem(dialog, kBit0Check));
        const RECT cancel = RectIn(dialog, ::GetDlgItem(dialog, kCancel));
        // The leftmost group in use, at the left edge.
        const RECT first = RectIn(dialog, ::GetDlgItem(dialog, kFirstCheckOfGroup[8 - groups]));
        // Rounding of the dialog units may differ by a pixel or two right at the edge: there the
        // editor may take either layout, which must then be whole and inside the work area.
        const bool nearEdge = std::abs(oneRow - workWidth) <= 4;
        const bool twoRows = nearEdge ? first.top != bit0.top : oneRow > workWidth;
        if (nearEdge) {
            std::printf("width %d: one row is %d px for a work area of %d px; the editor took %s\n", width, oneRow,
                        workWidth, twoRows ? "two rows" : "one row");
        }
        if (!twoRows) {
            EXPECT_EQ(first.top, bit0.top) << "one row";
        } else {
            const RECT bit31 = RectIn(dialog, ::GetDlgItem(dialog, kFirstCheckOfGroup[4]));
            EXPECT_LT(first.bottom, bit31.top) << "bits 63..32 above 31..0";
            EXPECT_EQ(first.left, bit31.left) << "both rows from the left edge";
            EXPECT_EQ(bit31.top, bit0.top) << "bits 31..0 in one row";
            EXPECT_LT(bit0.bottom, cancel.top) << "the buttons below the rows";
            for (int g = 8 - groups; g < 4; ++g) {
                const RECT box = RectIn(dialog, ::GetDlgItem(dialog, kFirstCheckOfGroup[g]));
                EXPECT_EQ(first.top, box.top) << "group " << g << " in the upper row";
                EXPECT_LT(box.right, bit0.right);
            }
        }
        for (const std::string& fault : scaling::OutOfReach(dialog)) ADD_FAILURE() << fault;
        ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(guitest::WaitForWindowGone(dialog));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BitEditorRows, testing::ValuesIn(scaling::kLanguageRuns), scaling::LanguageRunName);

}  // namespace
