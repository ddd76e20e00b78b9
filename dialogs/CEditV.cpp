#include "dialogs/CEditV.h"

#include "dialogs/CVirtKey.h"
#include "dialogs/RowEditedMessage.h"

BEGIN_MESSAGE_MAP(CEditV, CEdit)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

// The flag is read here, at every click, so toggling the option acts on the very next click.
void CEditV::OnLButtonDown(UINT nFlags, CPoint point) {
    if (!m_pKeypadOption || *m_pKeypadOption == 0) {
        CEdit::OnLButtonDown(nFlags, point);
        return;
    }
    // Focus first: the box that had the focus loses it now and commits what was typed into it,
    // before the keypad opens; when the keypad closes, the focus comes back to this box.
    SetFocus();

    CVirtKey keypad;
    keypad.m_hex = m_source == FromHex;
    if (keypad.DoModal() != IDOK) return;

    SetWindowText(keypad.m_text);
    ::SendMessageW(m_hNotifyWnd, UM_ROW_EDITED, static_cast<WPARAM>(m_row), static_cast<LPARAM>(m_source));
}
