#include "dialogs/CHistoryDlg.h"

#include <algorithm>
#include <utility>

#include "controls/DisplayScaling.h"
#include "core/HistoryLines.h"
#include "framework/CString.h"
#include "framework/Cp1251.h"
#include "framework/DialogTexts.h"
#include "res/resource.h"
#include "settings/Settings.h"
#include "settings/WinProfile.h"

namespace {

struct Column {
    UINT headingId;
    int widthDlu;  // in dialog units, so that the columns scale with the window's font
};

constexpr Column kColumns[kHistoryColumnCount] = {
    {IDS_HISTORY_NUMBER_COLUMN, 28}, {IDS_HISTORY_STEP_COLUMN, 76},  {IDS_HISTORY_ROWS_COLUMN, 34},
    {IDS_HISTORY_BEFORE_COLUMN, 96}, {IDS_HISTORY_AFTER_COLUMN, 96},
};

std::string Text(UINT id) {
    CString text;
    text.LoadString(id);
    return text.GetString();
}

StepTexts LoadStepTexts() {
    StepTexts texts;
    texts.row = Text(IDS_STEP_ROW);
    texts.clear = Text(IDS_STEP_CLEAR);
    texts.fill = Text(IDS_STEP_FILL);
    texts.invert = Text(IDS_STEP_INVERT);
    texts.byteOrder = Text(IDS_STEP_BYTE_ORDER);
    texts.bitOrder = Text(IDS_STEP_BIT_ORDER);
    texts.paste = Text(IDS_STEP_PASTE);
    texts.floatingPoint = Text(IDS_STEP_FLOATING_POINT);
    texts.keypad = Text(IDS_STEP_KEYPAD);
    texts.width = Text(IDS_STEP_WIDTH);
    return texts;
}

struct ResizeRule {
    int id;
    int left, top, width, height;  // shares of a size change, in hundredths
};

constexpr ResizeRule kResizeRules[] = {
    {IDC_HISTORY_LIST, 0, 0, 100, 100},
    {IDC_HISTORY_COPY, 0, 100, 0, 0},
    {IDCANCEL, 100, 100, 0, 0},
};

}  // namespace

BEGIN_MESSAGE_MAP(CHistoryDlg, CDialog)
ON_WM_DESTROY()
ON_WM_TIMER()
ON_WM_HELPINFO()
ON_MESSAGE(WM_NOTIFY, &CHistoryDlg::OnNotify)
ON_BN_CLICKED(IDC_HISTORY_COPY, &CHistoryDlg::OnCopy)
END_MESSAGE_MAP()

CHistoryDlg::CHistoryDlg(const StepHistory& history, std::function<void(size_t)> goToStep,
                         std::function<bool(HWND, const std::string&)> putClipboardText,
                         std::function<void()>& onHistoryChanged, std::wstring settingsPath)
    : CDialog(IDD_HISTORY),
      m_history(history),
      m_goToStep(std::move(goToStep)),
      m_putClipboardText(std::move(putClipboardText)),
      m_onHistoryChanged(onHistoryChanged),
      m_settingsPath(std::move(settingsPath)) {}

BOOL CHistoryDlg::Open(CWnd* owner) {
    if (!m_hWnd && !Create(owner)) return FALSE;
    ShowWindow(SW_SHOW);
    ::SetForegroundWindow(m_hWnd);
    m_list.SetFocus();
    return TRUE;
}

BOOL CHistoryDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The main window's own caption icon, which it keeps while this window lives.
    const LPARAM icon = ::SendMessageW(::GetWindow(m_hWnd, GW_OWNER), WM_GETICON, ICON_SMALL, 0);
    if (icon) SendMessage(WM_SETICON, ICON_SMALL, icon);
    FitControlsToTexts(m_hWnd);
    m_list.Attach(::GetDlgItem(m_hWnd, IDC_HISTORY_LIST));
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    for (int column = 0; column < kHistoryColumnCount; ++column) {
        RECT width{0, 0, kColumns[column].widthDlu, 0};
        ::MapDialogRect(m_hWnd, &width);
        m_list.InsertColumn(column, Text(kColumns[column].headingId).c_str(), LVCFMT_LEFT, width.right);
    }
    m_stepTexts = LoadStepTexts();

    m_resize.Attach(m_hWnd);
    for (const ResizeRule& rule : kResizeRules) {
        m_resize.AddControl(::GetDlgItem(m_hWnd, rule.id), rule.left, rule.top, rule.width, rule.height);
    }
    m_resize.ShowGrip();
    m_resize.LockMinimumSize();
    if (!m_settingsPath.empty()) {
        WinProfile profile(m_settingsPath);
        m_resize.ScaleRestoredSize(ReadWindowGeometryDpi(profile, kHistoryWindowSection), ScreenDpi());
    }
    // Centred over the main window when no place is kept.
    m_resize.RestoreGeometry(kHistoryWindowSection, m_settingsPath);

    m_onHistoryChanged = [this] { OnHistoryChanged(); };
    Refresh();
    return TRUE;
}

// A virtual list paints only the lines it is told have changed, so the step list's change is worked
// out against what the list shows: a new step adds a line and moves the mark (two lines to paint,
// and a scroll by a line when the newest was shown); an undo or redo moves the mark; a new step after
// undos changes the lines from the mark on. A dropped oldest step moves every line up by one, so all
// the lines shown are painted afresh then. The current line is scrolled into view only when it is
// out of it, so a step costs the main window no more than the lines that changed.
void CHistoryDlg::Refresh() {
    if (!m_hWnd) return;
    const size_t size = m_history.Size();
    const size_t applied = m_history.Applied();
    const bool moved = m_history.Dropped() != m_shownDropped;
    if (size != m_shownSize) m_list.SetItemCountEx(static_cast<int>(size), LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
    if (moved) {
        ::InvalidateRect(m_list, nullptr, FALSE);
    } else {
        // The old and the new current line, and every line whose step may have been replaced.
        const size_t first = std::min(m_shownApplied, applied);
        const size_t last = std::min(size, std::max({m_shownApplied, applied, m_shownSize}) + 1);
        if (first < last) m_list.RedrawItems(first > 0 ? static_cast<int>(first) - 1 : 0, static_cast<int>(last) - 1);
    }
    m_shownSize = size;
    m_shownApplied = applied;
    m_shownDropped = m_history.Dropped();
    if (size == 0) return;
    const int current = applied > 0 ? static_cast<int>(applied) - 1 : 0;
    const int top = m_list.GetTopIndex();
    if (current < top || current >= top + m_list.GetCountPerPage()) m_list.EnsureVisible(current, FALSE);
}

// A step shows at once; a burst of steps (a key held on a command button, a script) is shown at
// most ten times a second, each time with all the steps so far, so that the main window's answer
// to each step stays what it is without the window: the list's scrolling and painting cost more
// than a step itself.
void CHistoryDlg::OnHistoryChanged() {
    if (m_refreshPending) return;
    const DWORD since = ::GetTickCount() - m_lastRefreshTick;
    if (since >= kRefreshPeriodMs) {
        Refresh();
        m_lastRefreshTick = ::GetTickCount();
        return;
    }
    m_refreshPending = true;
    SetTimer(kRefreshTimerId, kRefreshPeriodMs - since);
}

void CHistoryDlg::OnTimer(UINT_PTR id) {
    if (id != kRefreshTimerId) return;
    KillTimer(kRefreshTimerId);
    m_refreshPending = false;
    Refresh();
    m_lastRefreshTick = ::GetTickCount();
}

// The steps keep no language, so every line reads in the new one as soon as the list paints it.
void CHistoryDlg::Retext() {
    if (!m_hWnd) return;
    ApplyDialogTexts(m_hWnd, IDD_HISTORY);
    for (int column = 0; column < kHistoryColumnCount; ++column) {
        m_list.SetColumnHeading(column, Text(kColumns[column].headingId).c_str());
    }
    m_stepTexts = LoadStepTexts();
    ::InvalidateRect(m_list, nullptr, FALSE);
}

std::string CHistoryDlg::SelectedLinesText() const {
    std::string text;
    for (int line = m_list.GetNextItem(-1, LVNI_SELECTED); line >= 0; line = m_list.GetNextItem(line, LVNI_SELECTED)) {
        text += HistoryLineText(m_history, static_cast<size_t>(line), m_stepTexts);
        text += "\r\n";
    }
    return text;
}

void CHistoryDlg::OnCopy() {
    const std::string text = SelectedLinesText();
    if (!text.empty() && m_putClipboardText) m_putClipboardText(m_hWnd, text);
}

void CHistoryDlg::GoToLine(int line) {
    if (line < 0 || static_cast<size_t>(line) >= m_history.Size() || !m_goToStep) return;
    m_goToStep(static_cast<size_t>(line) + 1);
}

// Enter on a push button clicks it; anywhere else it takes the list's focused line.
void CHistoryDlg::OnOK() {
    if (!ClickFocusedPushButton()) GoToLine(m_list.GetNextItem(-1, LVNI_FOCUSED));
}

void CHistoryDlg::OnCancel() {
    DestroyWindow();
}

// Ctrl+C wherever the focus is in the window; everything else is the dialog manager's.
BOOL CHistoryDlg::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && msg->wParam == 'C' && ::GetKeyState(VK_CONTROL) < 0 &&
        ::GetKeyState(VK_MENU) >= 0) {
        OnCopy();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

// The resize manager has let go at WM_DESTROY, so the place saved is the window's own.
void CHistoryDlg::OnDestroy() {
    m_onHistoryChanged = nullptr;
    if (m_refreshPending) KillTimer(kRefreshTimerId);
    m_refreshPending = false;
    m_resize.SaveGeometry(kHistoryWindowSection, m_settingsPath);
    if (!m_settingsPath.empty()) {
        WinProfile profile(m_settingsPath);
        WriteWindowGeometryDpi(profile, kHistoryWindowSection, ScreenDpi());
    }
    m_list.Detach();
    CDialog::OnDestroy();
}

// Handled and dropped: F1 here opens nothing.
BOOL CHistoryDlg::OnHelpInfo(HELPINFO*) {
    return TRUE;
}

LRESULT CHistoryDlg::OnNotify(WPARAM, LPARAM lParam) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header || header->idFrom != IDC_HISTORY_LIST) return Default();
    switch (header->code) {
    case LVN_GETDISPINFOW: return OnGetDispInfo(reinterpret_cast<NMLVDISPINFOW*>(lParam));
    case NM_CUSTOMDRAW: return OnCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
    case NM_DBLCLK: GoToLine(reinterpret_cast<NMITEMACTIVATE*>(lParam)->iItem); return 0;
    default: return Default();
    }
}

LRESULT CHistoryDlg::OnGetDispInfo(NMLVDISPINFOW* info) {
    LVITEMW& item = info->item;
    if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
        m_cellText =
            ToUtf16(HistoryCell(m_history, static_cast<size_t>(item.iItem), item.iSubItem, m_stepTexts).c_str());
        ::lstrcpynW(item.pszText, m_cellText.c_str(), item.cchTextMax);
    }
    return 0;
}

// Undone steps in the system's grey text colour, until a new step drops them.
LRESULT CHistoryDlg::OnCustomDraw(NMLVCUSTOMDRAW* draw) const {
    switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        if (draw->nmcd.dwItemSpec >= m_history.Applied()) {
            draw->clrText = ::GetSysColor(COLOR_GRAYTEXT);
            return CDRF_NEWFONT;
        }
        return CDRF_DODEFAULT;
    default: return CDRF_DODEFAULT;
    }
}
