// The host of the keypad tests: a dialog with three CEditV boxes configured as the main window
// configures its own (row, source, option pointer, notify window = the host), and the script
// helpers that drive it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialogs/CEditV.h"
#include "framework/Afx.h"
#include "gui/support/EventLog.h"

// Sent by a script to the host: wParam becomes the keypad option, on the UI thread.
constexpr UINT kSetKeypadOption = WM_APP + 1;

// Logs, in the order they happen on the UI thread:
//   "edited <row> <source> '<box text>' <inside the click|after the click>"  for UM_ROW_EDITED
//   "setfocus <id>" / "killfocus <id>"                                      for the three boxes
//   "help"                                                                   for WM_HELP
class CKeypadHost : public CDialog {
public:
    CKeypadHost();

    int m_keypadOption = 0;
    CEditV m_hexBox;    // row 2, FromHex
    CEditV m_decBox;    // row 2, FromDec
    CEditV m_paramBox;  // row 12, FromDec: a parameter box, as the constant box of the main window
    guitest::EventLog log;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    LRESULT OnRowEdited(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetKeypadOption(WPARAM wParam, LPARAM lParam);
    BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    void OnBoxSetFocus(UINT id);
    void OnBoxKillFocus(UINT id);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()
};

namespace keypadtest {

// Runs the host modally (as the application's main window) while `script` acts on it from the
// script thread; closes the host when the script is done.
void RunHost(CKeypadHost& host, const std::function<void(HWND host)>& script);

// The keypad that is open now (a #32770 "Dialog" of this process), or null; no waiting.
HWND OpenKeypadNow();
// Clicks `box` and waits for the keypad it opens; null (and a failure) if none opens.
HWND ClickToOpenKeypad(HWND box);
// A real click on a key of the keypad (or any control), then waits until it is handled.
void ClickControl(HWND dialog, int id);
// Waits until the keypad is gone and the click that opened it has been handled to its end.
void WaitKeypadClosed(HWND keypad);

std::wstring Text(HWND window);
// Until the window shows `text` (the check after it tells what it shows instead).
void WaitForText(HWND window, const std::wstring& text);
void SetText(HWND window, const std::wstring& text);
bool Enabled(HWND dialog, int id);
// The "edited ..." entries of the host's log, in order.
std::vector<std::string> EditedEvents(const CKeypadHost& host);

}  // namespace keypadtest
