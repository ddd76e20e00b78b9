// The command buttons' texts as the screen shows them at this scaling: each glyph drawn in the
// button text's colour, not in a few pale pixels that make an enabled button look greyed (the "*"
// of the dialog's font, smoothed, was a faint dot at 144 DPI). In Russian and in English.
#include <gtest/gtest.h>
#include <string>

#include "app/MainWindowControls.h"
#include "gui/scaling/LanguageRuns.h"
#include "gui/scaling/LayoutCheck.h"
#include "gui/support/Program.h"
#include "gui/support/ScreenPixels.h"

namespace {

using guitest::Program;

// How far a colour lies from the button's face towards its text colour, 0 to 256.
int ShareTowardsText(COLORREF c) {
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF text = ::GetSysColor(COLOR_BTNTEXT);
    int most = 0;
    for (const int shift : {0, 8, 16}) {
        const int from = static_cast<int>((face >> shift) & 0xFF);
        const int to = static_cast<int>((text >> shift) & 0xFF);
        const int at = static_cast<int>((c >> shift) & 0xFF);
        if (from == to) continue;
        const int share = (at - from) * 256 / (to - from);
        if (share > most) most = share;
    }
    return most;
}

// At least half of a text's pixels are dark, and a few at least: the "-" at 96 DPI is three.
constexpr int kFewestDark = 3;

struct Ink {
    int drawn = 0;  // pixels other than the face
    int dark = 0;   // of them, at least three quarters of the way to the text colour
};

// Inside the button's raised frame (two edges a side) and its focus rectangle's pixel.
Ink InkOf(const guitest::ScreenPixels& pixels) {
    const int inset = 2 * ::GetSystemMetrics(SM_CXEDGE) + 1;
    Ink ink;
    for (int y = inset; y < pixels.Height() - inset; ++y) {
        for (int x = inset; x < pixels.Width() - inset; ++x) {
            const int share = ShareTowardsText(pixels.At(x, y));
            if (share > 16) ++ink.drawn;
            if (share >= 192) ++ink.dark;
        }
    }
    return ink;
}

class ScaledCommandButtons : public testing::TestWithParam<scaling::LanguageRun> {};

TEST_P(ScaledCommandButtons, EachTextIsDrawnInTheTextColourAsLegibleAsItsNeighbours) {
    SCOPED_TRACE(testing::Message() << "at " << scaling::ScreenDpi() << " DPI");
    Program program;
    ASSERT_TRUE(program.WriteSettings(scaling::SettingsIn(GetParam())));
    ASSERT_TRUE(program.Start());
    for (const int id : kCommandButtonIds) {
        const std::wstring text = guitest::SentText(program.Control(id));
        SCOPED_TRACE(testing::Message() << "the button \"" << std::string(text.begin(), text.end()) << "\"");
        guitest::ScreenPixels pixels;
        Ink ink;
        // Until it has been painted with its text.
        const bool painted = guitest::WaitUntil([&] {
            ink = pixels.Capture(program.ControlRect(id)) ? InkOf(pixels) : Ink{};
            return ink.drawn > 0 && ink.dark * 2 >= ink.drawn && ink.dark >= kFewestDark;
        });
        EXPECT_TRUE(painted) << ink.dark << " of the " << ink.drawn
                             << " pixels of the text are drawn in (or near) the text colour";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScaledCommandButtons, testing::ValuesIn(scaling::kLanguageRuns),
                         scaling::LanguageRunName);

}  // namespace
