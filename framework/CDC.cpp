#include "framework/CDC.h"

#include <cstring>

#include "framework/CFont.h"
#include "framework/CWnd.h"
#include "framework/Cp1251.h"

HDC CDC::Detach() {
    HDC dc = m_hDC;
    m_hDC = nullptr;
    return dc;
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
    return ::DrawIcon(m_hDC, x, y, icon);
}

HGDIOBJ CDC::SelectObject(CFont* font) {
    return font ? ::SelectObject(m_hDC, font->m_hObject) : nullptr;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object) {
    return object ? ::SelectObject(m_hDC, object) : nullptr;
}

COLORREF CDC::SetTextColor(COLORREF color) {
    return ::SetTextColor(m_hDC, color);
}

int CDC::SetBkMode(int mode) {
    return ::SetBkMode(m_hDC, mode);
}

// ExtTextOut with an opaque rectangle and no text fills without creating a brush.
void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
    const COLORREF old = ::SetBkColor(m_hDC, color);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    const RECT rect = {x, y, x + cx, y + cy};
    FillSolidRect(&rect, color);
}

SIZE CDC::GetTextExtent(const char* text, int length) const {
    SIZE size = {0, 0};
    const std::wstring wide = ToUtf16(CString(text, length));
    ::GetTextExtentPoint32W(m_hDC, wide.c_str(), static_cast<int>(wide.size()), &size);
    return size;
}

SIZE CDC::GetTextExtent(const char* text) const {
    return GetTextExtent(text, text ? static_cast<int>(std::strlen(text)) : 0);
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd->m_hWnd) {
    m_hDC = ::BeginPaint(m_hWnd, &m_ps);
}

CPaintDC::~CPaintDC() {
    ::EndPaint(m_hWnd, &m_ps);
}
