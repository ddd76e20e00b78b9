// A popup menu of the program compared with a reference: the same items built in the test's own
// process and shown by the system's own popup code, pointer away from it. The popup of another
// process cannot be read under Wine, so its texts, separators, greyed items and check marks are
// compared as the screen shows them, pixel for pixel.
//
//   guitest::ScreenPixels reference;
//   ASSERT_TRUE(CaptureReferencePopup({{L"Clear"}, {nullptr}, {L"Paste", true}}, &reference));
//   ... open the program's popup, move the pointer off it ...
//   ExpectPopupLooksAs(popup, reference);
#pragma once

#include <gtest/gtest.h>
#include <vector>

#include "gui/support/GuiTest.h"
#include "gui/support/ScreenPixels.h"

namespace mainwindow {

struct ReferenceItem {
    const wchar_t* text;  // null: a separator
    bool greyed = false;
    bool checked = false;
};

// Whether the middle of `expected` (all but a sixth of the width at each side) shows, exactly,
// somewhere in `shown` no further than that sixth to either side. Under Wine the screen can show
// a popup some pixels beside its window rectangle, so two copies of one popup may be shifted
// sideways against each other.
inline bool ShowsTheMiddleOf(const guitest::ScreenPixels& expected, const guitest::ScreenPixels& shown) {
    if (expected.Width() != shown.Width() || expected.Height() != shown.Height()) return false;
    const int margin = expected.Width() / 6;
    for (int dx = -margin; dx <= margin; ++dx) {
        bool same = true;
        for (int y = 0; y < expected.Height() && same; ++y) {
            for (int x = margin; x < expected.Width() - margin && same; ++x) {
                same = expected.At(x, y) == shown.At(x + dx, y);
            }
        }
        if (same) return true;
    }
    return false;
}

// Pixels that differ between two copies of one size; -1 when the sizes differ.
inline int Differing(const guitest::ScreenPixels& a, const guitest::ScreenPixels& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.At(x, y) != b.At(x, y)) ++differing;
        }
    }
    return differing;
}

inline int HighlightPixels(const guitest::ScreenPixels& p) {
    return p.Count(RECT{0, 0, p.Width(), p.Height()}, [](COLORREF c) {
        return c == ::GetSysColor(COLOR_HIGHLIGHT) || c == ::GetSysColor(COLOR_MENUHILIGHT);
    });
}

// What the screen shows of the popup once it has painted and stays where it is: two copies a
// moment apart agree, of the same place, and most of it is the menu's background.
inline bool CapturePainted(HWND popup, guitest::ScreenPixels* picture) {
    guitest::ScreenPixels previous;
    RECT previousRect = {};
    return guitest::WaitUntil([&] {
        RECT rect = {};
        if (!::GetWindowRect(popup, &rect) || !picture->Capture(rect)) return false;
        const int background =
            picture->CountColour(RECT{0, 0, picture->Width(), picture->Height()}, ::GetSysColor(COLOR_MENU));
        const bool settled = ::EqualRect(&rect, &previousRect) && Differing(previous, *picture) == 0 &&
                             background * 2 > picture->Width() * picture->Height();
        previous = *picture;
        previousRect = rect;
        return settled;
    });
}

// Builds a menu of these items in this process and shows it with the system's own popup code,
// the pointer away from it: the picture that the program's popup must match pixel for pixel.
inline bool CaptureReferencePopup(const std::vector<ReferenceItem>& items, guitest::ScreenPixels* picture) {
    HMENU menu = ::CreatePopupMenu();
    UINT id = 1;
    for (const ReferenceItem& item : items) {
        if (!item.text) {
            ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        } else {
            ::AppendMenuW(menu, MF_STRING | (item.greyed ? MF_GRAYED : MF_ENABLED) | (item.checked ? MF_CHECKED : 0),
                          id++, item.text);
        }
    }
    HWND owner = ::CreateWindowExW(0, L"Static", L"", WS_POPUP | WS_VISIBLE, 700, 20, 20, 20, nullptr, nullptr,
                                   ::GetModuleHandleW(nullptr), nullptr);
    ::SetForegroundWindow(owner);
    guitest::MoveCursor(POINT{10, 10});
    bool captured = false;
    guitest::RunModal(
        [&] { return static_cast<INT_PTR>(::TrackPopupMenu(menu, TPM_RETURNCMD, 60, 60, 0, owner, nullptr)); },
        [&] {
            HWND popup = guitest::WaitForWindow(L"#32768", nullptr);
            if (!popup) return;
            captured = CapturePainted(popup, picture);
            ::EndMenu();
            guitest::WaitForWindowGone(popup);
        });
    ::DestroyWindow(owner);
    ::DestroyMenu(menu);
    return captured;
}

// Moves the pointer off an open popup (to the left of it), so that none of its items is
// highlighted while it is compared.
inline bool MovePointerOffPopup(HWND popup) {
    RECT rect = {};
    ::GetWindowRect(popup, &rect);
    return guitest::MoveCursor(POINT{rect.left - 40, rect.top + 5});
}

// Waits until the program's open popup shows the middle of `reference`; a test failure otherwise.
inline void ExpectPopupLooksAs(HWND popup, const guitest::ScreenPixels& reference) {
    guitest::ScreenPixels programs;
    const bool same = guitest::WaitUntil([&] {
        RECT rect = {};
        return ::GetWindowRect(popup, &rect) && programs.Capture(rect) && ShowsTheMiddleOf(reference, programs);
    });
    EXPECT_TRUE(same) << reference.Width() << "x" << reference.Height() << " expected, " << programs.Width() << "x"
                      << programs.Height() << " shown, " << Differing(reference, programs)
                      << " pixels differ; highlighted pixels: " << HighlightPixels(programs);
}

}  // namespace mainwindow
