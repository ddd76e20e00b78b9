#include "gui/support/PopupMenuScreen.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "gui/support/GuiTest.h"

namespace guitest {

namespace {

bool IsHighlight(COLORREF c) {
    return c == ::GetSysColor(COLOR_HIGHLIGHT) || c == ::GetSysColor(COLOR_MENUHILIGHT);
}

// The popup's frame, drawn inside its window.
constexpr int kFrame = 4;

// Rows of one colour across at least three fifths of the width (text rows have a few pixels of
// each colour), that colour being neither the menu's background nor a highlight: the separators'
// lines. Adjacent rows make one line, given by its middle row; the frame's rows do not count.
std::vector<int> SeparatorLines(const ScreenPixels& pixels) {
    std::vector<int> lines;
    int runStart = -1;
    const COLORREF menu = ::GetSysColor(COLOR_MENU);
    for (int y = 0; y <= pixels.Height(); ++y) {
        bool across = false;
        if (y >= kFrame && y < pixels.Height() - kFrame) {
            const COLORREF c = pixels.At(pixels.Width() / 2, y);
            across = c != menu && !IsHighlight(c) &&
                     pixels.CountColour(RECT{0, y, pixels.Width(), y + 1}, c) * 10 >= pixels.Width() * 6;
        }
        if (across && runStart < 0) runStart = y;
        if (!across && runStart >= 0) {
            lines.push_back((runStart + y - 1) / 2);
            runStart = -1;
        }
    }
    return lines;
}

}  // namespace

// The whole window: the client origin of another process's popup is not reliable under Wine.
bool PopupOnScreen::Measure(HWND popup, const std::vector<int>& groups) {
    RECT rect = {};
    if (!::GetWindowRect(popup, &rect)) return false;
    m_window = rect;
    if (!m_pixels.Capture(rect)) return false;
    const std::vector<int> lines = SeparatorLines(m_pixels);
    if (lines.size() + 1 != groups.size()) return false;

    m_items.clear();
    int top = kFrame;
    for (size_t g = 0; g < groups.size(); ++g) {
        const int bottom = g < lines.size() ? lines[g] : m_pixels.Height() - kFrame;
        for (int k = 0; k < groups[g]; ++k) {
            m_items.push_back(RECT{kFrame, top + (bottom - top) * k / groups[g], m_pixels.Width() - kFrame,
                                   top + (bottom - top) * (k + 1) / groups[g]});
        }
        top = bottom;
    }
    return true;
}

bool PopupOnScreen::ShowsHighlight() const {
    for (int y = 0; y < m_pixels.Height(); ++y) {
        if (m_pixels.Count(RECT{0, y, m_pixels.Width(), y + 1}, IsHighlight) > m_pixels.Width() / 2) return true;
    }
    return false;
}

bool PopupOnScreen::Read(HWND popup, const std::vector<int>& groups, bool withoutHighlight) {
    // Just shown, the popup may not have painted yet.
    const bool read = WaitUntil([&] { return Measure(popup, groups) && !(withoutHighlight && ShowsHighlight()); });
    if (!read) {
        std::ostringstream seen;
        for (int line : SeparatorLines(m_pixels)) seen << " " << line;
        ADD_FAILURE() << "the popup does not show " << groups.size() - 1 << " separators"
                      << (withoutHighlight ? " without a highlighted item" : "") << "; lines at rows" << seen.str()
                      << " of " << m_pixels.Height();
    }
    return read;
}

POINT PopupOnScreen::ItemCentre(int item) const {
    const RECT& r = m_items.at(static_cast<size_t>(item));
    return POINT{m_window.left + (r.left + r.right) / 2, m_window.top + (r.top + r.bottom) / 2};
}

RECT PopupOnScreen::ItemCore(int item) const {
    RECT r = m_items.at(static_cast<size_t>(item));
    const LONG quarter = (r.bottom - r.top) / 4;
    r.top += quarter;
    r.bottom -= quarter;
    return r;
}

int PopupOnScreen::TextPixels(int item, COLORREF colour) const {
    return m_pixels.CountColour(ItemCore(item), colour);
}

bool PopupOnScreen::LooksEnabled(int item) const {
    return TextPixels(item, ::GetSysColor(COLOR_MENUTEXT)) > 10;
}

bool PopupOnScreen::LooksGreyed(int item) const {
    const COLORREF menu = ::GetSysColor(COLOR_MENU);
    const int drawn = m_pixels.Count(ItemCore(item), [menu](COLORREF c) { return c != menu && !IsHighlight(c); });
    return TextPixels(item, ::GetSysColor(COLOR_MENUTEXT)) == 0 && drawn > 10;
}

bool ClickPopupItem(HWND popup, const std::vector<int>& groups, int item) {
    PopupOnScreen shown;
    if (!shown.Read(popup, groups)) return false;
    return ClickAt(shown.ItemCentre(item));
}

int HighlightedItemMarkPixels(HWND menu) {
    RECT rect;
    ::GetWindowRect(menu, &rect);
    ScreenPixels pixels;
    if (!pixels.Capture(rect)) return -1;
    COLORREF highlight = ::GetSysColor(COLOR_MENUHILIGHT);
    int top = -1, bottom = -1;
    for (const COLORREF candidate : {highlight, ::GetSysColor(COLOR_HIGHLIGHT)}) {
        for (int y = 0; y < pixels.Height(); ++y) {
            if (pixels.CountColour(RECT{0, y, pixels.Width(), y + 1}, candidate) > pixels.Width() / 2) {
                if (top < 0) top = y;
                bottom = y + 1;
            }
        }
        if (top >= 0) {
            highlight = candidate;
            break;
        }
    }
    if (top < 0) return -1;
    int left = 0;
    while (left < pixels.Width() && pixels.At(left, (top + bottom) / 2) != highlight) ++left;
    const RECT margin = {left, top, left + ::GetSystemMetrics(SM_CXMENUCHECK), bottom};
    return pixels.Count(margin, [highlight](COLORREF c) { return c != highlight; });
}

}  // namespace guitest
