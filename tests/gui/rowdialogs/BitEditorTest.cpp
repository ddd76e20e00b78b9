// CEditBin opened by the host as the main window opens it: the layout for a width (hidden,
// greyed and slid boxes, the narrowed and centred window), "+" and "-", Save and Cancel, and its
// keys.
#include <cinttypes>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "RowDialogsHost.h"
#include "dialogs/CEditBin.h"
#include "gui/support/GuiTest.h"
#include "res/resource.h"

namespace {

using namespace rowdialogs;

constexpr uint64_t Bit(int n) {
    return uint64_t{1} << n;
}

std::string Hex(uint64_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%" PRIX64, value);
    return text;
}

HWND CheckOfBit(HWND dialog, int bit) {
    return ::GetDlgItem(dialog, CEditBin::kBitCheckIds[63 - bit]);
}

HWND LabelOfBit(HWND dialog, int bit) {
    return ::GetDlgItem(dialog, CEditBin::kBitLabelIds[63 - bit]);
}

RECT ClientRectIn(HWND dialog, HWND control) {
    RECT rect = WindowRect(control);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

RECT DialogUnits(HWND dialog, int x, int y, int cx, int cy) {
    RECT rect = {x, y, x + cx, y + cy};
    ::MapDialogRect(dialog, &rect);
    return rect;
}

// Where the template puts position p's label and box (bit 63 - p), in dialog units.
int TemplateLabelX(int p) {
    static constexpr int kOffsets[8] = {0, 9, 19, 27, 37, 46, 55, 63};
    return 7 + 75 * (p / 8) + kOffsets[p % 8] + (p == 63 ? 1 : 0);
}

int TemplateCheckX(int p) {
    return 7 + 75 * (p / 8) + 9 * (p % 8) + (p == 63 ? 1 : 0);
}

void ExpectRect(const RECT& want, const RECT& got) {
    EXPECT_EQ(want.left, got.left);
    EXPECT_EQ(want.top, got.top);
    EXPECT_EQ(want.right, got.right);
    EXPECT_EQ(want.bottom, got.bottom);
}

bool Visible(HWND window) {
    return ::GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE;
}

struct LayoutCase {
    int width;
    int groups;  // groups of eight boxes shown
    int greyed;  // boxes shown greyed at the left of the leftmost group
};

// For each width: the groups in use at the left edge, bit 0 rightmost, the boxes above the width
// hidden or greyed, every box set from the value (hidden ones too), "+" and "-" only above 8 bits,
// the window narrowed to one label's width right of the "Отмена" button or the bit-0 label, and
// centred on its owner.
TEST(BitEditor, LayoutForTheWidth) {
    const LayoutCase cases[] = {
        {2, 1, 6}, {8, 1, 0}, {12, 2, 4}, {16, 2, 0}, {60, 8, 4}, {64, 8, 0},
    };
    const uint64_t value = Bit(63) | Bit(40) | Bit(13) | Bit(7) | Bit(1) | Bit(0);
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width);
        CRowDialogsHost host;
        RunHost(host, [&](HWND hostWindow) {
            HWND dialog = OpenBitEditor(host, hostWindow, c.width, value);
            ASSERT_TRUE(dialog);
            EXPECT_EQ(L"Размер, бит: " + std::to_wstring(c.width), guitest::TextW(dialog));
            EXPECT_EQ(hostWindow, ::GetWindow(dialog, GW_OWNER));

            const int hiddenPositions = 64 - 8 * c.groups;
            for (int p = 0; p < 64; ++p) {
                const int bit = 63 - p;
                SCOPED_TRACE(testing::Message() << "bit " << bit);
                HWND check = CheckOfBit(dialog, bit);
                HWND label = LabelOfBit(dialog, bit);
                EXPECT_EQ((value & Bit(bit)) != 0, guitest::IsChecked(dialog, CEditBin::kBitCheckIds[p]));
                EXPECT_EQ(std::to_wstring(bit % 8), guitest::TextW(label));
                if (p < hiddenPositions) {
                    EXPECT_FALSE(Visible(check));
                    EXPECT_FALSE(Visible(label));
                    continue;
                }
                EXPECT_TRUE(Visible(check));
                EXPECT_TRUE(Visible(label));
                const bool greyed = p < hiddenPositions + c.greyed;
                EXPECT_EQ(!greyed, ::IsWindowEnabled(check) != FALSE);
                EXPECT_EQ(!greyed, ::IsWindowEnabled(label) != FALSE);
                const int slot = p - hiddenPositions;
                ExpectRect(DialogUnits(dialog, TemplateCheckX(slot), 16, 8, 10), ClientRectIn(dialog, check));
                ExpectRect(DialogUnits(dialog, TemplateLabelX(slot), 7, 8, 8), ClientRectIn(dialog, label));
            }
            const bool plusMinus = c.width > 8;
            EXPECT_EQ(plusMinus, Visible(::GetDlgItem(dialog, IDC_EDIT_BIN_SET_ALL)));
            EXPECT_EQ(plusMinus, Visible(::GetDlgItem(dialog, IDC_EDIT_BIN_CLEAR_ALL)));

            RECT client;
            ::GetClientRect(dialog, &client);
            const RECT window = WindowRect(dialog);
            if (c.groups == 8) {
                EXPECT_EQ(DialogUnits(dialog, 0, 0, 611, 54).right, client.right);
            } else {
                const RECT cancel = WindowRect(::GetDlgItem(dialog, IDCANCEL));
                const RECT bit0 = WindowRect(LabelOfBit(dialog, 0));
                const LONG edge = c.groups == 1 ? cancel.right : bit0.right;
                EXPECT_EQ(c.groups == 1, cancel.right >= bit0.right);
                EXPECT_EQ(edge + (bit0.right - bit0.left), window.right);
            }
            EXPECT_EQ(DialogUnits(dialog, 0, 0, 611, 54).bottom, client.bottom);

            const RECT owner = WindowRect(hostWindow);
            EXPECT_LE(std::abs((window.left + window.right) - (owner.left + owner.right)), 2);
            EXPECT_LE(std::abs((window.top + window.bottom) - (owner.top + owner.bottom)), 2);

            guitest::Click(::GetDlgItem(dialog, IDC_EDIT_BIN_SAVE));
            EXPECT_EQ("bits 1 " + Hex(value), WaitForEnd(host, dialog));
        });
    }
}

struct EditCase {
    const char* name;
    int width;
    uint64_t value;
    int button;  // IDC_EDIT_BIN_SET_ALL, IDC_EDIT_BIN_CLEAR_ALL or 0 for none
    uint64_t saved;
};

// "+" and "-" set and clear exactly the bits inside the width; bits above it, hidden or greyed,
// come back from Save as they went in.
TEST(BitEditor, PlusMinusAndSave) {
    const uint64_t above = Bit(63) | Bit(40) | Bit(13) | Bit(12);
    const EditCase cases[] = {
        {"12 bits, +", 12, 0, IDC_EDIT_BIN_SET_ALL, 0xFFF},
        {"12 bits, -", 12, 0x5A5, IDC_EDIT_BIN_CLEAR_ALL, 0},
        {"12 bits, + beside bits above", 12, above | 0x008, IDC_EDIT_BIN_SET_ALL, above | 0xFFF},
        {"12 bits, - beside bits above", 12, above | 0x808, IDC_EDIT_BIN_CLEAR_ALL, above},
        {"12 bits, bits above untouched", 12, above | 0x001, 0, above | 0x001},
        {"64 bits, the two end bits", 64, Bit(63) | Bit(0), 0, Bit(63) | Bit(0)},
        {"64 bits, +", 64, Bit(5), IDC_EDIT_BIN_SET_ALL, ~uint64_t{0}},
        {"64 bits, -", 64, ~uint64_t{0}, IDC_EDIT_BIN_CLEAR_ALL, 0},
        {"60 bits, +", 60, Bit(62), IDC_EDIT_BIN_SET_ALL, Bit(62) | (Bit(60) - 1)},
        {"9 bits, -", 9, 0x3FF, IDC_EDIT_BIN_CLEAR_ALL, 0x200},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRowDialogsHost host;
        RunHost(host, [&](HWND hostWindow) {
            HWND dialog = OpenBitEditor(host, hostWindow, c.width, c.value);
            ASSERT_TRUE(dialog);
            if (c.width == 64) {
                EXPECT_EQ((c.value & Bit(63)) != 0, guitest::IsChecked(dialog, CEditBin::kBitCheckIds[0]));
                EXPECT_EQ((c.value & Bit(0)) != 0, guitest::IsChecked(dialog, CEditBin::kBitCheckIds[63]));
            }
            if (c.button) {
                guitest::Click(::GetDlgItem(dialog, c.button));
                guitest::WaitForUiIdle();
                EXPECT_TRUE(::IsWindowVisible(dialog));
            }
            guitest::Click(::GetDlgItem(dialog, IDC_EDIT_BIN_SAVE));
            EXPECT_EQ("bits 1 " + Hex(c.saved), WaitForEnd(host, dialog));
        });
    }
}

// A click toggles an enabled box and does nothing to a greyed one.
TEST(BitEditor, ClicksToggleTheBoxesInsideTheWidthOnly) {
    CRowDialogsHost host;
    RunHost(host, [&](HWND hostWindow) {
        HWND dialog = OpenBitEditor(host, hostWindow, 12, Bit(13) | Bit(4));
        ASSERT_TRUE(dialog);
        for (int bit : {0, 11, 4, 13, 12}) {
            guitest::Click(CheckOfBit(dialog, bit));
            guitest::WaitForUiIdle();
        }
        guitest::WaitUntil([&] { return guitest::IsChecked(dialog, CEditBin::kBitCheckIds[63]); });
        EXPECT_TRUE(guitest::IsChecked(dialog, CEditBin::kBitCheckIds[63]));
        guitest::Click(::GetDlgItem(dialog, IDC_EDIT_BIN_SAVE));
        EXPECT_EQ("bits 1 " + Hex(Bit(13) | Bit(11) | Bit(0)), WaitForEnd(host, dialog));
    });
}

// After any changes, "Отмена", Escape and the close box end with IDCANCEL and leave the value
// that was handed in.
TEST(BitEditor, CancelKeepsTheValueHandedIn) {
    const char* ways[] = {"Отмена", "Escape", "close box"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        CRowDialogsHost host;
        RunHost(host, [&](HWND hostWindow) {
            HWND dialog = OpenBitEditor(host, hostWindow, 12, 0x5);
            ASSERT_TRUE(dialog);
            guitest::Click(::GetDlgItem(dialog, IDC_EDIT_BIN_SET_ALL));
            guitest::WaitUntil([&] { return guitest::IsChecked(dialog, CEditBin::kBitCheckIds[52]); });
            ASSERT_TRUE(guitest::IsChecked(dialog, CEditBin::kBitCheckIds[52]));  // bit 11
            if (way == ways[0]) {
                guitest::Click(::GetDlgItem(dialog, IDCANCEL));
            } else if (way == ways[1]) {
                guitest::PressKey(VK_ESCAPE);
            } else {
                POINT close;
                ASSERT_TRUE(guitest::FindNonClientPoint(dialog, HTCLOSE, &close));
                guitest::ClickAt(close);
            }
            EXPECT_EQ("bits 2 5", WaitForEnd(host, dialog));
        });
    }
}

// Enter on a box moves the focus to the next control in tab order and closes nothing; after the
// box of bit 32 the next is "Сохранить", as the template orders them. F1 reaches nobody.
TEST(BitEditor, EnterMovesTheFocusOnAndF1ReachesNobody) {
    CRowDialogsHost host;
    RunHost(host, [&](HWND hostWindow) {
        HWND dialog = OpenBitEditor(host, hostWindow, 64, 0);
        ASSERT_TRUE(dialog);
        guitest::FocusControl(CheckOfBit(dialog, 3));
        guitest::PressKey(VK_RETURN);
        guitest::WaitUntil([&] { return guitest::FocusedWindow(dialog) == CheckOfBit(dialog, 2); });
        EXPECT_EQ(CheckOfBit(dialog, 2), guitest::FocusedWindow(dialog));

        guitest::FocusControl(CheckOfBit(dialog, 32));
        guitest::PressKey(VK_RETURN);
        guitest::WaitUntil([&] { return guitest::FocusedWindow(dialog) == ::GetDlgItem(dialog, IDC_EDIT_BIN_SAVE); });
        EXPECT_EQ(::GetDlgItem(dialog, IDC_EDIT_BIN_SAVE), guitest::FocusedWindow(dialog));
        EXPECT_TRUE(::IsWindowVisible(dialog));

        guitest::FocusControl(CheckOfBit(dialog, 7));
        guitest::PressKey(VK_F1);
        // The key is handled by now (the UI thread is idle); a little more for a window that it
        // would have opened to show.
        guitest::WaitForUiIdle();
        guitest::Pump(500);
        EXPECT_TRUE(host.log.Events().empty());
        EXPECT_TRUE(OtherWindows(hostWindow, dialog).empty());
        // Neither key changed a box.
        for (int p = 0; p < 64; ++p) EXPECT_FALSE(guitest::IsChecked(dialog, CEditBin::kBitCheckIds[p])) << p;
        guitest::PressKey(VK_ESCAPE);
        EXPECT_EQ("bits 2 0", WaitForEnd(host, dialog));
    });
}

}  // namespace
