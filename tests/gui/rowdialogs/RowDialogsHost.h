// The host of the width dialog and bit editor tests: the application's main window, which opens
// either dialog when a script asks, as the main window does from a row's buttons, and logs how
// the dialog ended and what it handed back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Afx.h"
#include "gui/support/EventLog.h"

// Sent (posted) by a script to the host, which then runs the dialog modally:
//   kOpenWidthDialog  wParam: the width shown (CInputInt::m_value)
//   kOpenBitEditor    wParam: the width (CEditBin::m_width); the value is the host's m_bitValue
constexpr UINT kOpenWidthDialog = WM_APP + 1;
constexpr UINT kOpenBitEditor = WM_APP + 2;

// Logs, on the UI thread:
//   "width <DoModal result> <m_value>"     when a width dialog has ended
//   "bits <DoModal result> <m_value hex>"  when a bit editor has ended
//   "help"                                 for WM_HELP that reaches the host
class CRowDialogsHost : public CDialog {
public:
    CRowDialogsHost();

    // The bit editor's value: set by the script before it posts kOpenBitEditor, read by the handler.
    uint64_t m_bitValue = 0;
    guitest::EventLog log;

protected:
    LRESULT OnOpenWidthDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnOpenBitEditor(WPARAM wParam, LPARAM lParam);
    BOOL OnHelpInfo(HELPINFO* pHelpInfo);

    DECLARE_MESSAGE_MAP()
};

namespace rowdialogs {

// Runs the host modally (as the application's main window) while `script` acts on it from the
// script thread; closes the host when the script is done.
void RunHost(CRowDialogsHost& host, const std::function<void(HWND host)>& script);

// Asks the host to open the width dialog / bit editor and waits for it; null (and a failure) if
// none opens.
HWND OpenWidthDialog(HWND host, int width);
HWND OpenBitEditor(CRowDialogsHost& host, HWND hostWindow, int width, uint64_t value);

// Waits until the dialog is gone and returns the host's log entry about it ("width ..." or
// "bits ..."), or "" (and a failure) if there is none.
std::string WaitForEnd(CRowDialogsHost& host, HWND dialog);

// The visible top-level windows of this process other than `except`, by caption.
std::vector<std::wstring> OtherWindows(HWND except1, HWND except2);

RECT WindowRect(HWND window);

}  // namespace rowdialogs
