// CEditBin: the focused bit made visible. The check boxes have no text, so the focus rectangle
// that a check box draws around its text shows nothing; the label above the box with the focus
// is drawn in the system's selection colours instead, as long as the box keeps the focus.
#include <algorithm>

#include "dialogs/CEditBin.h"

// The boxes that can take the focus (the ones inside the width) tell the dialog when they gain or
// lose it (BS_NOTIFY: BN_SETFOCUS, BN_KILLFOCUS). A subclass would do the same at a window-server
// round trip or two for every message a box gets under Wine, painting included.
void CEditBin::ShowFocusOnLabels() {
    m_focusedLabel = nullptr;
    for (int p = kBitCount - m_width; p < kBitCount; ++p) {
        const LONG style = ::GetWindowLongW(m_checks[p], GWL_STYLE);
        ::SetWindowLongW(m_checks[p], GWL_STYLE, style | BS_NOTIFY);
    }
}

void CEditBin::OnBitFocus(UINT id) {
    FocusMoved(id, true);
}

void CEditBin::OnBitKillFocus(UINT id) {
    FocusMoved(id, false);
}

void CEditBin::FocusMoved(UINT id, bool gained) {
    const int p =
        static_cast<int>(std::find(kBitCheckIds, kBitCheckIds + kBitCount, static_cast<int>(id)) - kBitCheckIds);
    if (p == kBitCount) return;
    HWND label = m_labels[p];
    if (gained) {
        m_focusedLabel = label;
    } else if (m_focusedLabel == label) {
        m_focusedLabel = nullptr;
    }
    ::InvalidateRect(label, nullptr, TRUE);
}

// The label is found by its handle; 0 leaves every other static to the dialog's colours.
LRESULT CEditBin::OnCtlColorStatic(WPARAM wParam, LPARAM lParam) {
    if (!m_focusedLabel || reinterpret_cast<HWND>(lParam) != m_focusedLabel) return 0;
    HDC dc = reinterpret_cast<HDC>(wParam);
    ::SetTextColor(dc, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
    ::SetBkColor(dc, ::GetSysColor(COLOR_HIGHLIGHT));
    return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_HIGHLIGHT));
}
