#include "dialogs/CKeyCode.h"

#include "controls/DisplayScaling.h"
#include "framework/DDX.h"
#include "res/resource.h"

namespace {

// At 96 DPI; the columns scale with the display, so that the headings and codes stay whole.
constexpr int kColumnWidth = 40;
constexpr int kCodeCount = 256;
// The control characters and the space show nothing.
constexpr int kLastBlankCode = 32;

}  // namespace

BEGIN_MESSAGE_MAP(CKeyCode, CDialog)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

// No window of the dialog translates messages.
CKeyCode::CKeyCode() : CDialog(IDD_KEYCODE) {
    m_translateMessages = false;
}

void CKeyCode::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_KEYCODE_LIST, m_list);
}

BOOL CKeyCode::OnInitDialog() {
    CDialog::OnInitDialog();
    FitControlsToTexts(m_hWnd);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    const int columnWidth = ScaleForDpi(kColumnWidth);
    m_list.InsertColumn(0, "Код", LVCFMT_LEFT, columnWidth);
    m_list.InsertColumn(1, "Hex", LVCFMT_LEFT, columnWidth);
    m_list.InsertColumn(2, "Chr", LVCFMT_LEFT, columnWidth);

    CString text;
    for (int code = 0; code < kCodeCount; ++code) {
        text.Format("%d", code);
        const int item = m_list.InsertItem(m_list.GetItemCount(), text);
        text.Format("%x", code);
        m_list.SetItemText(item, 1, text);
        if (code > kLastBlankCode) m_list.SetItemText(item, 2, CString(static_cast<char>(code)));
    }

    m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(0, FALSE);
    m_list.SetFocus();
    return FALSE;  // the focus is given
}

void CKeyCode::OnOK() {}

// Handled and dropped, so that F1 here does not reach the main window's help.
BOOL CKeyCode::OnHelpInfo(HELPINFO*) {
    return TRUE;
}
