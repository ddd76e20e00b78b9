// CFont: a font this object created and deletes.
#pragma once

#include "framework/Win32.h"

class CFont {
public:
    CFont() = default;
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    HFONT m_hObject = nullptr;

    operator HFONT() const { return m_hObject; }

    // The face name is 1251 text like every other. FALSE if this object has a font already.
    BOOL CreateFontIndirect(const LOGFONTA* logFont);
    BOOL DeleteObject();
    // FALSE without a font.
    BOOL GetLogFont(LOGFONTA* logFont) const;
    // The same for a font this object does not hold (a control's font, a stock font).
    static BOOL GetLogFontOf(HFONT font, LOGFONTA* logFont);
};
