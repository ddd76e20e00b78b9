#include "framework/CFont.h"

#include <cstring>

#include "framework/Cp1251.h"

CFont::~CFont() {
    DeleteObject();
}

namespace {

template <class From, class To>
void CopyMetrics(const From& from, To& to) {
    to.lfHeight = from.lfHeight;
    to.lfWidth = from.lfWidth;
    to.lfEscapement = from.lfEscapement;
    to.lfOrientation = from.lfOrientation;
    to.lfWeight = from.lfWeight;
    to.lfItalic = from.lfItalic;
    to.lfUnderline = from.lfUnderline;
    to.lfStrikeOut = from.lfStrikeOut;
    to.lfCharSet = from.lfCharSet;
    to.lfOutPrecision = from.lfOutPrecision;
    to.lfClipPrecision = from.lfClipPrecision;
    to.lfQuality = from.lfQuality;
    to.lfPitchAndFamily = from.lfPitchAndFamily;
}

}  // namespace

BOOL CFont::CreateFontIndirect(const LOGFONTA* logFont) {
    if (m_hObject || !logFont) return FALSE;
    LOGFONTW wide = {};
    CopyMetrics(*logFont, wide);
    const std::wstring face =
        ToUtf16(CString(logFont->lfFaceName, static_cast<int>(strnlen(logFont->lfFaceName, LF_FACESIZE))));
    face.copy(wide.lfFaceName, LF_FACESIZE - 1);
    m_hObject = ::CreateFontIndirectW(&wide);
    return m_hObject != nullptr;
}

BOOL CFont::DeleteObject() {
    if (!m_hObject) return FALSE;
    const BOOL done = ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return done;
}

BOOL CFont::GetLogFont(LOGFONTA* logFont) const {
    return GetLogFontOf(m_hObject, logFont);
}

BOOL CFont::GetLogFontOf(HFONT font, LOGFONTA* logFont) {
    LOGFONTW wide = {};
    if (!font || !logFont || !::GetObjectW(font, sizeof wide, &wide)) return FALSE;
    *logFont = LOGFONTA{};
    CopyMetrics(wide, *logFont);
    const CString face = FromUtf16(wide.lfFaceName, wcsnlen(wide.lfFaceName, LF_FACESIZE));
    std::strncpy(logFont->lfFaceName, face.GetString(), LF_FACESIZE - 1);
    return TRUE;
}
