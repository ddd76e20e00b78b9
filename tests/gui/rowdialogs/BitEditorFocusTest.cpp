// The bit editor's focus, as a person sees it: the check boxes have no text, so the label above
// the focused box is drawn in the system's selection colours while its box has the focus. Read
// from the screen's pixels after real Tab keys. The deadlines are for a busy machine; how fast
// the editor paints is measured by bench_dialogs.
#include <gtest/gtest.h>
#include <string>

#include "RowDialogsHost.h"
#include "dialogs/CEditBin.h"
#include "gui/support/GuiTest.h"
#include "gui/support/ScreenPixels.h"

namespace {

using namespace rowdialogs;

HWND CheckOfBit(HWND dialog, int bit) {
    return ::GetDlgItem(dialog, CEditBin::kBitCheckIds[63 - bit]);
}

HWND LabelOfBit(HWND dialog, int bit) {
    return ::GetDlgItem(dialog, CEditBin::kBitLabelIds[63 - bit]);
}

// Pixels of the label, as the screen shows it, in the selection colour.
int HighlightPixels(HWND label, int* area) {
    guitest::ScreenPixels pixels;
    if (!pixels.Capture(WindowRect(label))) return -1;
    *area = pixels.Width() * pixels.Height();
    return pixels.CountColour(RECT{0, 0, pixels.Width(), pixels.Height()}, ::GetSysColor(COLOR_HIGHLIGHT));
}

// Highlighted: most of the label in the selection colour, with its digit drawn over it.
bool ShowsFocus(HWND label) {
    int area = 0;
    const int highlight = HighlightPixels(label, &area);
    return highlight > area / 2 && highlight < area;
}

bool ShowsNoFocus(HWND label) {
    int area = 0;
    return HighlightPixels(label, &area) == 0;
}

// After a repaint of the whole editor: of all the labels shown, only the focused bit's one.
bool OnlyLabelShowingFocus(HWND dialog, int focusedBit, std::string* wrong) {
    for (int bit = 0; bit < 64; ++bit) {
        HWND label = LabelOfBit(dialog, bit);
        if (!::IsWindowVisible(label)) continue;
        if (bit == focusedBit ? !ShowsFocus(label) : !ShowsNoFocus(label)) {
            *wrong = "the label of bit " + std::to_string(bit) +
                     (bit == focusedBit ? " shows no focus" : " shows the focus");
            return false;
        }
    }
    return true;
}

struct FocusCase {
    int width;
    int firstBit;  // focused first; Tab then moves to the next lower bit
};

TEST(BitEditorFocus, TheFocusedBitsLabelIsHighlighted) {
    const FocusCase cases[] = {{64, 40}, {12, 9}, {8, 1}};
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width);
        CRowDialogsHost host;
        RunHost(host, [&](HWND hostWindow) {
            HWND dialog = OpenBitEditor(host, hostWindow, c.width, 0);
            ASSERT_TRUE(dialog);
            guitest::FocusControl(CheckOfBit(dialog, c.firstBit));
            ASSERT_TRUE(
                guitest::WaitUntil([&] { return guitest::FocusedWindow(dialog) == CheckOfBit(dialog, c.firstBit); }));
            EXPECT_TRUE(guitest::WaitUntil([&] { return ShowsFocus(LabelOfBit(dialog, c.firstBit)); }, 10000))
                << "bit " << c.firstBit << " focused";

            for (int bit = c.firstBit - 1; bit >= c.firstBit - 2 && bit >= 0; --bit) {
                SCOPED_TRACE(testing::Message() << "Tab to bit " << bit);
                guitest::PressKey(VK_TAB);
                ASSERT_TRUE(
                    guitest::WaitUntil([&] { return guitest::FocusedWindow(dialog) == CheckOfBit(dialog, bit); }));
                EXPECT_TRUE(guitest::WaitUntil([&] { return ShowsFocus(LabelOfBit(dialog, bit)); }, 10000));
                EXPECT_TRUE(guitest::WaitUntil([&] { return ShowsNoFocus(LabelOfBit(dialog, bit + 1)); }, 10000))
                    << "the label of bit " << bit + 1 << " still shows the focus";
                // Only that label: its neighbour on the other side shows nothing.
                if (bit > 0) {
                    EXPECT_TRUE(ShowsNoFocus(LabelOfBit(dialog, bit - 1)));
                }
            }
            // The whole editor painted again (as when it is uncovered): the colours come from what
            // the editor keeps of the focus, for every label at once.
            const int focused = c.firstBit >= 2 ? c.firstBit - 2 : 0;
            ::RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
            std::string wrong;
            EXPECT_TRUE(guitest::WaitUntil([&] { return OnlyLabelShowingFocus(dialog, focused, &wrong); }, 10000))
                << wrong;

            const std::wstring shot = L"bit-editor-focus-" + std::to_wstring(c.width) + L".bmp";
            guitest::SaveScreenshotIfAsked(WindowRect(dialog), shot.c_str());

            // The focus leaves the boxes for a button: no label shows it any more.
            guitest::FocusControl(::GetDlgItem(dialog, IDCANCEL));
            EXPECT_TRUE(guitest::WaitUntil([&] { return ShowsNoFocus(LabelOfBit(dialog, focused)); }, 10000));
            guitest::PressKey(VK_ESCAPE);
            EXPECT_EQ("bits 2 0", WaitForEnd(host, dialog));
        });
    }
}

}  // namespace
