// CTrelvikDlg: "История…", the system-menu item after "DEC со знаком": the history window, which
// shows the step list while it is open and brings the registers to any step in it.
#include <memory>

#include "app/CTrelvikDlg.h"
#include "app/ClipboardText.h"
#include "dialogs/CHistoryDlg.h"
#include "res/resource.h"

// One window at a time: chosen again while it is open, it comes to the front. A window closed
// before left its object behind; a fresh one starts with a fresh resize manager.
void CTrelvikDlg::OpenHistory() {
    if (!m_historyWindow || !m_historyWindow->GetSafeHwnd()) {
        m_historyWindow = std::make_unique<CHistoryDlg>(
            m_history, [this](size_t applied) { GoToHistoryStep(applied); }, &PutClipboardText, m_onHistoryChanged,
            m_strSettingsPath);
    }
    m_historyWindow->Open(this);
}

// Before the main window's own place is saved, so that both are written as they were closed.
void CTrelvikDlg::CloseHistory() {
    if (m_historyWindow && m_historyWindow->GetSafeHwnd()) m_historyWindow->DestroyWindow();
}

// The open window takes the language just chosen at once; a window opened later takes it as it opens.
void CTrelvikDlg::RetextHistory() {
    if (m_historyWindow) m_historyWindow->Retext();
}

// While one of the program's modal dialogs (or a message box) keeps the main window disabled, the
// history window waits too: Enter on a line would change the registers under that dialog.
LRESULT CTrelvikDlg::OnEnableHistory(WPARAM wParam, LPARAM) {
    if (m_historyWindow && m_historyWindow->GetSafeHwnd()) ::EnableWindow(*m_historyWindow, wParam != 0);
    return Default();
}
