#include "app/DialogControlText.h"

#include "framework/CWnd.h"

std::string DialogControlText::GetText(int controlId) {
    CString text;
    m_dialog.GetDlgItemText(controlId, text);
    return std::string(text.GetString(), static_cast<size_t>(text.GetLength()));
}

void DialogControlText::SetText(int controlId, const std::string& text) {
    m_dialog.SetDlgItemText(controlId, text.c_str());
}
