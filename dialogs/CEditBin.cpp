#include "dialogs/CEditBin.h"

#include <algorithm>

#include "controls/DisplayScaling.h"

namespace {

constexpr int kBitsPerGroup = 8;
constexpr int kGroupsPerRow = 4;

RECT ClientRectOf(HWND dialog, HWND control) {
    RECT rect;
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void MoveTo(HWND control, const RECT& rect) {
    ::MoveWindow(control, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

}  // namespace

BEGIN_MESSAGE_MAP(CEditBin, CDialog)
ON_BN_CLICKED(IDC_EDIT_BIN_SAVE, &CEditBin::OnSave)
ON_BN_CLICKED(IDC_EDIT_BIN_SET_ALL, &CEditBin::OnSetAll)
ON_BN_CLICKED(IDC_EDIT_BIN_CLEAR_ALL, &CEditBin::OnClearAll)
ON_WM_HELPINFO()
ON_MESSAGE(WM_CTLCOLORSTATIC, &CEditBin::OnCtlColorStatic)
ON_CONTROL_RANGE(BN_SETFOCUS, IDC_BIT_CHECK_63, IDC_BIT_CHECK_0, &CEditBin::OnBitFocus)
ON_CONTROL_RANGE(BN_KILLFOCUS, IDC_BIT_CHECK_63, IDC_BIT_CHECK_0, &CEditBin::OnBitKillFocus)
END_MESSAGE_MAP()

// No window of the editor translates messages.
CEditBin::CEditBin() : CDialog(IDD_EDIT_BIN) {
    m_translateMessages = false;
}

// The groups of the bytes the width does not use are hidden and the ones in use slide into
// their places, so the rightmost box is always bit 0. Every box, hidden or greyed, still gets
// its bit: Save reads all 64 back, so bits above the width survive the edit.
BOOL CEditBin::OnInitDialog() {
    CDialog::OnInitDialog();
    FitControlsToTexts(m_hWnd);

    for (int p = 0; p < kBitCount; ++p) {
        m_labels[p] = ::GetDlgItem(m_hWnd, kBitLabelIds[p]);
        m_checks[p] = ::GetDlgItem(m_hWnd, kBitCheckIds[p]);
    }

    // The format is the chosen language's, with the width for its %d.
    CString format;
    format.LoadString(IDS_EDIT_BIN_CAPTION);
    CString caption;
    caption.Format(format.GetString(), m_width);
    SetWindowText(caption);

    const int groupsInUse = (m_width + kBitsPerGroup - 1) / kBitsPerGroup;
    const int unusedPositions = kBitCount - kBitsPerGroup * groupsInUse;
    if (m_width <= kBitsPerGroup) {
        ::ShowWindow(::GetDlgItem(m_hWnd, IDC_EDIT_BIN_SET_ALL), SW_HIDE);
        ::ShowWindow(::GetDlgItem(m_hWnd, IDC_EDIT_BIN_CLEAR_ALL), SW_HIDE);
    }

    RECT labelRects[kBitCount];
    RECT checkRects[kBitCount];
    for (int p = 0; p < kBitCount; ++p) {
        labelRects[p] = ClientRectOf(m_hWnd, m_labels[p]);
        checkRects[p] = ClientRectOf(m_hWnd, m_checks[p]);
    }
    const int aboveWidth = kBitCount - m_width;
    const bool twoRows = groupsInUse > kGroupsPerRow && OneRowWidth(unusedPositions, labelRects) > WorkAreaWidth();
    if (twoRows) {
        LayOutInTwoRows(unusedPositions, labelRects, checkRects);
    } else if (aboveWidth > 0 && unusedPositions > 0) {
        for (int p = unusedPositions; p < kBitCount; ++p) {
            MoveTo(m_labels[p], labelRects[p - unusedPositions]);
            MoveTo(m_checks[p], checkRects[p - unusedPositions]);
        }
        NarrowToBitZero();
    }
    for (int p = 0; p < unusedPositions; ++p) {
        ::ShowWindow(m_labels[p], SW_HIDE);
        ::ShowWindow(m_checks[p], SW_HIDE);
    }
    for (int p = unusedPositions; p < aboveWidth; ++p) {
        ::EnableWindow(m_labels[p], FALSE);
        ::EnableWindow(m_checks[p], FALSE);
    }
    if (aboveWidth > 0 || twoRows) CenterWindow();

    for (int p = 0; p < kBitCount; ++p) {
        const bool set = (m_value >> (kBitCount - 1 - p)) & 1;
        ::SendMessageW(m_checks[p], BM_SETCHECK, set ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    ShowFocusOnLabels();
    return TRUE;
}

// The window's width with the groups in use slid to the left edge in one row, as NarrowToBitZero
// would make it.
int CEditBin::OneRowWidth(int unusedPositions, const RECT (&labelRects)[kBitCount]) const {
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    if (unusedPositions == 0) return window.right - window.left;
    const RECT cancel = ClientRectOf(m_hWnd, ::GetDlgItem(m_hWnd, IDCANCEL));
    const RECT& bit0Label = labelRects[kBitCount - 1 - unusedPositions];
    POINT origin{0, 0};
    ::ClientToScreen(m_hWnd, &origin);
    const LONG right = origin.x + std::max(cancel.right, bit0Label.right) + (bit0Label.right - bit0Label.left);
    return right - window.left;
}

int CEditBin::WorkAreaWidth() const {
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(owner ? owner : m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork.right - monitor.rcWork.left;
}

// One label's width of margin right of whatever ends further right: the "Отмена" button (one
// group) or the bit-0 label.
void CEditBin::NarrowToBitZero() {
    RECT cancel, bit0Label, window;
    ::GetWindowRect(::GetDlgItem(m_hWnd, IDCANCEL), &cancel);
    ::GetWindowRect(m_labels[kBitCount - 1], &bit0Label);
    GetWindowRect(&window);
    const LONG right = std::max(cancel.right, bit0Label.right) + (bit0Label.right - bit0Label.left);
    MoveWindow(window.left, window.top, right - window.left, window.bottom - window.top);
}

// Too wide for the screen in one row: bits 63..32 above bits 31..0, each row's groups from the left
// edge as the one-row layout slides them, the buttons below the second row. The rows lie as far
// apart as the template's labels lie above its buttons.
void CEditBin::LayOutInTwoRows(int unusedPositions, const RECT (&labelRects)[kBitCount],
                               const RECT (&checkRects)[kBitCount]) {
    constexpr int kRowPositions = kBitCount / 2;
    const RECT cancel = ClientRectOf(m_hWnd, ::GetDlgItem(m_hWnd, IDCANCEL));
    const int rowStep = cancel.top - labelRects[0].top;
    for (int p = unusedPositions; p < kBitCount; ++p) {
        const bool lowerRow = p >= kRowPositions;
        const int slot = lowerRow ? p - kRowPositions : p - unusedPositions;
        RECT label = labelRects[slot];
        RECT check = checkRects[slot];
        if (lowerRow) {
            OffsetRect(&label, 0, rowStep);
            OffsetRect(&check, 0, rowStep);
        }
        MoveTo(m_labels[p], label);
        MoveTo(m_checks[p], check);
    }
    for (const int id : {IDC_EDIT_BIN_SAVE, IDCANCEL, IDC_EDIT_BIN_SET_ALL, IDC_EDIT_BIN_CLEAR_ALL}) {
        HWND button = ::GetDlgItem(m_hWnd, id);
        RECT rect = ClientRectOf(m_hWnd, button);
        OffsetRect(&rect, 0, rowStep);
        MoveTo(button, rect);
    }
    RECT window;
    GetWindowRect(&window);
    MoveWindow(window.left, window.top, window.right - window.left, window.bottom - window.top + rowStep);
    NarrowToBitZero();
}

void CEditBin::OnOK() {
    SendMessage(WM_NEXTDLGCTL, 0, 0);
}

void CEditBin::OnSave() {
    m_value = 0;
    for (int p = 0; p < kBitCount; ++p) {
        if (::SendMessageW(m_checks[p], BM_GETCHECK, 0, 0) == BST_CHECKED)
            m_value |= uint64_t{1} << (kBitCount - 1 - p);
    }
    EndDialog(IDOK);
}

void CEditBin::OnSetAll() {
    CheckBitsInWidth(BST_CHECKED);
}

void CEditBin::OnClearAll() {
    CheckBitsInWidth(BST_UNCHECKED);
}

void CEditBin::CheckBitsInWidth(UINT state) {
    for (int p = kBitCount - m_width; p < kBitCount; ++p) ::SendMessageW(m_checks[p], BM_SETCHECK, state, 0);
}

// Handled and dropped, so that F1 here does not reach the main window's help.
BOOL CEditBin::OnHelpInfo(HELPINFO*) {
    return TRUE;
}
