// CEditBin: the focused bit made visible. The check boxes have no text, so the focus rectangle
// that a check box draws around its text shows nothing; the label above the box with the focus
// is drawn in the system's selection colours instead, as long as the box keeps the focus.
#include "dialogs/CEditBin.h"

namespace {

constexpr UINT_PTR kFocusSubclassId = 1;

// Each check box tells its label (the subclass's reference data) to repaint when it gains or
// loses the focus; the label's colours come from the dialog's WM_CTLCOLORSTATIC.
LRESULT CALLBACK BitBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR label) {
    switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        const LRESULT result = ::DefSubclassProc(box, message, wParam, lParam);
        ::InvalidateRect(reinterpret_cast<HWND>(label), nullptr, TRUE);
        return result;
    }
    case WM_NCDESTROY: ::RemoveWindowSubclass(box, BitBoxProc, kFocusSubclassId); break;
    default: break;
    }
    return ::DefSubclassProc(box, message, wParam, lParam);
}

}  // namespace

void CEditBin::ShowFocusOnLabels() {
    for (int p = 0; p < kBitCount; ++p) {
        HWND label = ::GetDlgItem(m_hWnd, kBitLabelIds[p]);
        HWND box = ::GetDlgItem(m_hWnd, kBitCheckIds[p]);
        if (label && box) ::SetWindowSubclass(box, BitBoxProc, kFocusSubclassId, reinterpret_cast<DWORD_PTR>(label));
    }
}

// 0 leaves every other static, and a label whose box is not focused, to the dialog's colours.
LRESULT CEditBin::OnCtlColorStatic(WPARAM wParam, LPARAM lParam) {
    HWND focus = ::GetFocus();
    if (!focus) return 0;
    const HWND control = reinterpret_cast<HWND>(lParam);
    for (int p = 0; p < kBitCount; ++p) {
        if (::GetDlgItem(m_hWnd, kBitLabelIds[p]) != control) continue;
        if (::GetDlgItem(m_hWnd, kBitCheckIds[p]) != focus) return 0;
        HDC dc = reinterpret_cast<HDC>(wParam);
        ::SetTextColor(dc, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
        ::SetBkColor(dc, ::GetSysColor(COLOR_HIGHLIGHT));
        return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    return 0;
}
