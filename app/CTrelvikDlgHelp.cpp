// CTrelvikDlg: the system menu's own items, F1 help and the help shown once at the first start.
#include "app/CTrelvikDlg.h"
#include "dialogs/CAboutDlg.h"
#include "dialogs/CKeyCode.h"
#include "framework/GuiThreadLoops.h"
#include "res/resource.h"
#include "settings/Settings.h"
#include "settings/WinProfile.h"

namespace {

constexpr UINT kFirstRunDelayMs = 2000;
// How soon the help looks again while a menu or a move loop keeps it waiting.
constexpr UINT kFirstRunRetryMs = 250;

}  // namespace

// Runs after the options were read, so that the items start with the right check marks.
void CTrelvikDlg::ExtendSystemMenu() {
    m_pSysMenu = GetSystemMenu(FALSE);
    if (!m_pSysMenu) return;
    m_pSysMenu->AppendMenu(MF_SEPARATOR);
    AppendProgramMenuItems(*m_pSysMenu);
}

// The flag is written before the timer starts: a program closed within the delay has still had
// its first run.
void CTrelvikDlg::StartFirstRunHelp() {
    WinProfile profile(m_strSettingsPath);
    if (ConsumeFirstRun(profile)) m_nHelpTimer = SetTimer(kFirstRunHelpTimer, kFirstRunDelayMs);
}

void CTrelvikDlg::ShowAbout() {
    CAboutDlg about;
    about.DoModal();
}

// Compared whole: masked to their upper bits, as the system's own commands may be, 17 and 18
// would read as 16.
void CTrelvikDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    if (nID == IDM_ABOUTBOX) {
        ShowAbout();
    } else if (nID == IDM_VIRTKEY) {
        WinProfile profile(m_strSettingsPath);
        m_keypadOption = ToggleKeypadOption(profile, m_keypadOption);
        CheckSystemMenuItem(IDM_VIRTKEY, m_keypadOption != 0);
    } else if (nID == IDM_ONTOP) {
        ToggleOnTop();
    } else if (nID == IDM_SIGNEDDEC) {
        ToggleSignedDec();
    } else if (nID == IDM_ENGLISH) {
        ToggleEnglish();
    } else if (nID == IDM_HISTORY) {
        OpenHistory();
    } else if (nID == IDM_KEYCODE) {
        CKeyCode table;
        table.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

// Only F1 in this window or one of its controls is help: a message box of ours hands its own F1
// to us, its owner, and that opens nothing.
BOOL CTrelvikDlg::OnHelpInfo(HELPINFO* pHelpInfo) {
    const HWND item =
        pHelpInfo && pHelpInfo->iContextType == HELPINFO_WINDOW ? static_cast<HWND>(pHelpInfo->hItemHandle) : nullptr;
    if (item && (item == m_hWnd || ::IsChild(m_hWnd, item))) ShowAbout();
    return TRUE;
}

// One shot: whichever other timer this is, the first-run timer is over. A menu's or a move loop's own
// message loop dispatches the timer too; then the help waits for the loop to end, looking again
// shortly (the same timer id, so WM_DESTROY still stops it).
void CTrelvikDlg::OnTimer(UINT_PTR nIDEvent) {
    if (OnDecRefusedTimer(nIDEvent)) return;
    KillTimer(m_nHelpTimer);
    m_nHelpTimer = 0;
    if (InMenuOrMoveLoop()) {
        m_nHelpTimer = SetTimer(kFirstRunHelpTimer, kFirstRunRetryMs);
    } else {
        ShowAbout();
    }
    CDialog::OnTimer(nIDEvent);
}
