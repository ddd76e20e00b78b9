#include "app/DialogControlText.h"

#include "framework/CWnd.h"

namespace {

// An edit box whose whole text is selected: what the dialog manager leaves in a box it moves the
// focus into by Tab, just before the box the focus leaves commits and rewrites the row.
bool HasWholeTextSelected(HWND box) {
    if (!box || !(::SendMessageW(box, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)) return false;
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const int length = ::GetWindowTextLengthW(box);
    return length > 0 && start == 0 && end == static_cast<DWORD>(length);
}

}  // namespace

std::string DialogControlText::GetText(int controlId) {
    CString text;
    m_dialog.GetDlgItemText(controlId, text);
    return std::string(text.GetString(), static_cast<size_t>(text.GetLength()));
}

// A new text puts an edit box's caret at its start; a box that had its whole text selected gets
// the whole new text selected, so that typing after a Tab still replaces the number. A caret
// placed by a click is no selection and stays as the click puts it.
void DialogControlText::SetText(int controlId, const std::string& text) {
    HWND box = ::GetDlgItem(m_dialog.m_hWnd, controlId);
    const bool wholeSelected = HasWholeTextSelected(box);
    m_dialog.SetDlgItemText(controlId, text.c_str());
    if (wholeSelected) ::SendMessageW(box, EM_SETSEL, 0, -1);
}
