#include "dialogs/CFloatDlg.h"

#include <optional>
#include <string>

#include "controls/DisplayScaling.h"
#include "core/FloatForms.h"
#include "dialogs/ErrorBox.h"
#include "framework/Cp1251.h"
#include "framework/Utf8Text.h"
#include "res/resource.h"

namespace {

// The kind of number, in the chosen language.
CString KindText(FloatKind kind) {
    UINT id = IDS_FLOAT_SIGNALLING_NAN;
    switch (kind) {
    case FloatKind::Zero: id = IDS_FLOAT_ZERO; break;
    case FloatKind::Subnormal: id = IDS_FLOAT_SUBNORMAL; break;
    case FloatKind::Normal: id = IDS_FLOAT_NORMAL; break;
    case FloatKind::Infinity: id = IDS_FLOAT_INFINITY; break;
    case FloatKind::QuietNaN: id = IDS_FLOAT_QUIET_NAN; break;
    default: break;
    }
    CString text;
    text.LoadString(id);
    return text;
}

// The field as stored, then, for a number, the power of two it stands for: "127 → 2^0". The
// arrow has no Windows-1251 code, so this one text is put together in UTF-16.
std::wstring ExponentText(const FloatFields& fields) {
    CString raw;
    raw.Format("%u", fields.exponent);
    std::wstring text = ToUtf16(raw);
    if (fields.kind == FloatKind::Infinity || fields.kind == FloatKind::QuietNaN ||
        fields.kind == FloatKind::SignallingNaN) {
        return text;
    }
    CString power;
    power.Format("2^%d", fields.power);
    return text + L" \u2192 " + ToUtf16(power);
}

}  // namespace

BEGIN_MESSAGE_MAP(CFloatDlg, CDialog)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

// No window of the view translates messages.
CFloatDlg::CFloatDlg(CWnd* parent) : CDialog(IDD_FLOAT_VIEW, parent) {
    m_translateMessages = false;
}

// The new value's box starts with the shortest text selected, so that OK alone keeps the bits and
// typing replaces it; a NaN's text would not give its bits back, so the box starts empty then.
BOOL CFloatDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(FloatFormatName(m_width).c_str());
    const FloatFields fields = SplitFloat(m_bits, m_width);
    SetDlgItemText(IDC_FLOAT_SIGN, fields.negative ? "1 (-)" : "0 (+)");
    ::SetDlgItemTextW(m_hWnd, IDC_FLOAT_EXPONENT, ExponentText(fields).c_str());
    SetDlgItemText(IDC_FLOAT_FRACTION, FloatFractionText(fields.fraction, m_width).c_str());
    SetDlgItemText(IDC_FLOAT_KIND, KindText(fields.kind));
    const std::string shortest = FloatShortestText(m_bits, m_width);
    SetDlgItemText(IDC_FLOAT_SHORTEST, shortest.c_str());
    SetDlgItemText(IDC_FLOAT_EXACT, FloatExactText(m_bits, m_width).c_str());
    const bool nan = fields.kind == FloatKind::QuietNaN || fields.kind == FloatKind::SignallingNaN;
    SetDlgItemText(IDC_FLOAT_NEW_TEXT, nan ? "" : shortest.c_str());
    FitControlsToTexts(m_hWnd);
    SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(::GetDlgItem(m_hWnd, IDC_FLOAT_NEW_TEXT)), TRUE);
    return FALSE;  // the focus is given
}

void CFloatDlg::OnOK() {
    // As typed, in UTF-8: a minus sign U+2212 has no code in Windows-1251.
    const std::string text = WindowTextUtf8(::GetDlgItem(m_hWnd, IDC_FLOAT_NEW_TEXT));
    const std::optional<uint64_t> bits = ReadFloatText(text, m_width);
    if (!bits) {
        ShowErrorBox(*this, IDS_BAD_NUMBER);
        return;
    }
    m_bits = *bits;
    EndDialog(IDOK);
}

// Handled and dropped, so that F1 here does not reach the main window's help.
BOOL CFloatDlg::OnHelpInfo(HELPINFO*) {
    return TRUE;
}
