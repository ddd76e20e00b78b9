// CHistoryDlg: the history window (template IDD_HISTORY), modeless and owned by the main window:
// one line a step of the main window's step list, oldest first, in a virtual list that asks for
// the texts of the lines it shows. The line of the current state is marked and the undone ones
// are greyed. Enter or a double click on a line brings the registers to the state right after
// that step; "Копировать" and Ctrl+C put the selected lines on the clipboard; Escape, the close
// box and "Закрыть" close it. Its place is kept in the settings file as the main window's is.
// Its texts, the steps' descriptions among them, are those of the language the layer loads
// (ResourceLanguage), taken as it opens and again by Retext.
#pragma once

#include <functional>
#include <string>

#include "controls/CResizeCtrl.h"
#include "core/HistoryLines.h"
#include "core/StepHistory.h"
#include "framework/CDialog.h"
#include "framework/CListCtrl.h"

class CHistoryDlg : public CDialog {
public:
    // `goToStep` gets the number of steps to be in effect; `putClipboardText` writes Windows-1251
    // text to the clipboard; `onHistoryChanged` is set to this window's refresh while it is open
    // and cleared when it closes. All three belong to the main window and outlive this one.
    CHistoryDlg(const StepHistory& history, std::function<void(size_t)> goToStep,
                std::function<bool(HWND, const std::string&)> putClipboardText, std::function<void()>& onHistoryChanged,
                std::wstring settingsPath);

    // Shows the window, created the first time, owned by `owner`, and gives it the focus.
    BOOL Open(CWnd* owner);
    // The list follows the step list: its count, the mark, the greyed lines, the current line shown.
    void Refresh();
    // The selected lines as text, one a line (CRLF), their cells apart by tabs.
    std::string SelectedLinesText() const;
    // The window's texts and its lines in the language now chosen, at once while it is open.
    void Retext();

protected:
    BOOL OnInitDialog() override;
    // Enter: the focused line's step (or a click of the focused button).
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnDestroy();
    void OnCopy();
    // A change of the step list, shown at once or, within a burst of them, a moment later.
    void OnHistoryChanged();
    void OnTimer(UINT_PTR nIDEvent);
    // LRESULT OnNotify(WPARAM, LPARAM NMHDR*) -- the list asks for texts, colours, tells of a double click
    LRESULT OnNotify(WPARAM wParam, LPARAM lParam);
    // BOOL OnHelpInfo(HELPINFO* pHelpInfo)
    BOOL OnHelpInfo(HELPINFO* pHelpInfo);

    DECLARE_MESSAGE_MAP()

private:
    void GoToLine(int line);
    LRESULT OnGetDispInfo(NMLVDISPINFOW* info);
    LRESULT OnCustomDraw(NMLVCUSTOMDRAW* draw) const;

    const StepHistory& m_history;
    std::function<void(size_t)> m_goToStep;
    std::function<bool(HWND, const std::string&)> m_putClipboardText;
    std::function<void()>& m_onHistoryChanged;
    std::wstring m_settingsPath;
    CListCtrl m_list;
    CResizeCtrl m_resize;
    std::wstring m_cellText;  // the text handed to the list, kept until it asks again
    StepTexts m_stepTexts;
    static constexpr UINT_PTR kRefreshTimerId = 1;
    static constexpr DWORD kRefreshPeriodMs = 100;
    bool m_refreshPending = false;
    DWORD m_lastRefreshTick = 0;
    // The step list as the list last showed it.
    size_t m_shownSize = 0;
    size_t m_shownApplied = 0;
    uint64_t m_shownDropped = 0;
};
