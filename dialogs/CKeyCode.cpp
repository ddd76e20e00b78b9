#include "dialogs/CKeyCode.h"

#include <cwchar>

#include "controls/DisplayScaling.h"
#include "dialogs/CodeTableRows.h"
#include "framework/Cp1251.h"
#include "framework/DDX.h"
#include "res/resource.h"

namespace {

// At 96 DPI; the columns scale with the display, so that the headings and codes stay whole.
constexpr int kColumnWidth = 40;
// The control characters and the space show nothing.
constexpr int kLastBlankCode = 32;

// The row whose "Код" text begins with `prefix` (digits only, so case does not matter),
// searched from `start` and, with `wrap`, round to the top; -1 when none. `whole`: the text must
// be the prefix itself.
int FindRow(const wchar_t* prefix, int start, bool wrap, bool whole) {
    if (!prefix) return -1;
    const size_t length = std::wcslen(prefix);
    if (start < 0 || start >= CKeyCode::kCodeCount) start = 0;
    const int count = wrap ? CKeyCode::kCodeCount : CKeyCode::kCodeCount - start;
    wchar_t text[8];
    for (int i = 0; i < count; ++i) {
        const int code = (start + i) % CKeyCode::kCodeCount;
        CKeyCode::CellText(code, 0, text, 8);
        if (whole ? std::wcscmp(text, prefix) == 0 : std::wcsncmp(text, prefix, length) == 0) return code;
    }
    return -1;
}

}  // namespace

BEGIN_MESSAGE_MAP(CKeyCode, CDialog)
ON_WM_HELPINFO()
ON_MESSAGE(WM_NOTIFY, &CKeyCode::OnNotify)
END_MESSAGE_MAP()

// No window of the dialog translates messages.
CKeyCode::CKeyCode() : CDialog(IDD_KEYCODE) {
    m_translateMessages = false;
}

void CKeyCode::CellText(int code, int column, wchar_t* text, size_t size) {
    if (!text || size == 0) return;
    wchar_t cell[8] = {};
    switch (column) {
    case 0: std::swprintf(cell, 8, L"%d", code); break;
    case 1: std::swprintf(cell, 8, L"%x", code); break;
    case 2:
        if (code > kLastBlankCode && code < kCodeCount) cell[0] = Cp1251ToWide(static_cast<unsigned char>(code));
        break;
    default: break;
    }
    ::lstrcpynW(text, cell, static_cast<int>(size));
}

void CKeyCode::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_KEYCODE_LIST, m_list);
}

BOOL CKeyCode::OnInitDialog() {
    CDialog::OnInitDialog();
    FitControlsToTexts(m_hWnd);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    const int columnWidth = ScaleForDpi(kColumnWidth);
    CString codeHeading;
    codeHeading.LoadString(IDS_KEYCODE_CODE_HEADING);
    m_list.InsertColumn(0, codeHeading, LVCFMT_LEFT, columnWidth);
    m_list.InsertColumn(1, "Hex", LVCFMT_LEFT, columnWidth);
    m_list.InsertColumn(2, "Chr", LVCFMT_LEFT, columnWidth);
    m_list.SetItemCount(kCodeCount);
    CodeTableRows::Serve(m_list.m_hWnd);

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

// The dialog is a Unicode window, so the list asks in the wide forms.
LRESULT CKeyCode::OnNotify(WPARAM, LPARAM lParam) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header || header->hwndFrom != m_list.m_hWnd) return Default();
    switch (header->code) {
    case LVN_GETDISPINFOW: {
        LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(lParam)->item;
        if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0)
            CellText(item.iItem, item.iSubItem, item.pszText, static_cast<size_t>(item.cchTextMax));
        return 0;
    }
    case LVN_ODFINDITEMW: {
        const auto* find = reinterpret_cast<const NMLVFINDITEMW*>(lParam);
        const UINT flags = find->lvfi.flags;
        if (!(flags & (LVFI_STRING | LVFI_PARTIAL))) return -1;
        return FindRow(find->lvfi.psz, find->iStart, (flags & LVFI_WRAP) != 0, !(flags & LVFI_PARTIAL));
    }
    default: return Default();
    }
}
