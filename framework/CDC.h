// CDC: a device context handle with the drawing calls the program uses; CPaintDC: the paint DC of
// one WM_PAINT, ended with the object.
#pragma once

#include "framework/Win32.h"

class CFont;
class CWnd;

class CDC {
public:
    CDC() = default;
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;

    operator HDC() const { return m_hDC; }
    // Wraps a context owned elsewhere (GetDC, a message's wParam).
    void Attach(HDC dc) { m_hDC = dc; }
    HDC Detach();

    BOOL DrawIcon(int x, int y, HICON icon);
    // The object selected before, to be selected back when done.
    HGDIOBJ SelectObject(CFont* font);
    HGDIOBJ SelectObject(HGDIOBJ object);
    COLORREF SetTextColor(COLORREF color);
    int SetBkMode(int mode);
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    // Extent of 1251 text in the selected font.
    SIZE GetTextExtent(const char* text, int length) const;
    SIZE GetTextExtent(const char* text) const;
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps = {};

private:
    HWND m_hWnd;
};
