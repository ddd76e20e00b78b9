#include "app/DialogControlText.h"

#include "framework/CWnd.h"
#include "framework/Cp1251.h"

HWND DialogControlText::Control(int controlId) {
    if (m_cachedFor != m_dialog.m_hWnd) {
        m_controls.clear();
        m_cachedFor = m_dialog.m_hWnd;
    }
    for (const auto& control : m_controls) {
        if (control.first == controlId) return control.second;
    }
    HWND control = ::GetDlgItem(m_dialog.m_hWnd, controlId);
    if (control) m_controls.emplace_back(controlId, control);
    return control;
}

std::string DialogControlText::GetText(int controlId) {
    std::string text;
    ReadText(controlId, text);
    return text;
}

void DialogControlText::ReadText(int controlId, std::string& text) {
    HWND control = Control(controlId);
    if (!control) {
        text.clear();
        return;
    }
    m_wide.resize(static_cast<size_t>(::GetWindowTextLengthW(control)) + 1);
    const int length = ::GetWindowTextW(control, &m_wide[0], static_cast<int>(m_wide.size()));
    const CString narrow = FromUtf16(m_wide.c_str(), static_cast<size_t>(length > 0 ? length : 0));
    text.assign(narrow.GetString(), static_cast<size_t>(narrow.GetLength()));
}

void DialogControlText::SetText(int controlId, const std::string& text) {
    if (HWND control = Control(controlId)) ::SetWindowTextW(control, ToUtf16(text.c_str()).c_str());
}
