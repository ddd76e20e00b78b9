// CTrelvikDlg: the system menu's own items, F1 help and the help shown once at the first start.
#include "app/CTrelvikDlg.h"
#include "dialogs/CAboutDlg.h"
#include "dialogs/CKeyCode.h"
#include "res/resource.h"
#include "settings/Settings.h"
#include "settings/WinProfile.h"

namespace {

constexpr UINT_PTR kFirstRunTimerId = 1;
constexpr UINT kFirstRunDelayMs = 2000;

UINT CheckState(int keypadOption) {
    return MF_BYCOMMAND | (keypadOption ? MF_CHECKED : MF_UNCHECKED);
}

}  // namespace

// Runs after the keypad option was read, so that its item starts with the right check mark.
void CTrelvikDlg::ExtendSystemMenu() {
    m_pSysMenu = GetSystemMenu(FALSE);
    if (!m_pSysMenu) return;
    CString about;
    about.LoadString(IDS_ABOUTBOX);
    if (!about.IsEmpty()) {
        m_pSysMenu->AppendMenu(MF_SEPARATOR);
        m_pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, about);
        m_pSysMenu->AppendMenu(MF_STRING, IDM_KEYCODE, "Коды символов");
        m_pSysMenu->AppendMenu(MF_STRING, IDM_VIRTKEY, "Виртуальная клавиатура");
    }
    m_pSysMenu->CheckMenuItem(IDM_VIRTKEY, CheckState(m_keypadOption));
}

// The flag is written before the timer starts: a program closed within the delay has still had
// its first run.
void CTrelvikDlg::StartFirstRunHelp() {
    WinProfile profile(m_strSettingsPath);
    if (ConsumeFirstRun(profile)) m_nHelpTimer = SetTimer(kFirstRunTimerId, kFirstRunDelayMs);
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
        if (m_pSysMenu) m_pSysMenu->CheckMenuItem(IDM_VIRTKEY, CheckState(m_keypadOption));
    } else if (nID == IDM_ONTOP) {
        ToggleOnTop();
    } else if (nID == IDM_KEYCODE) {
        CKeyCode table;
        table.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

BOOL CTrelvikDlg::OnHelpInfo(HELPINFO*) {
    ShowAbout();
    return TRUE;
}

// One shot: whichever timer this is, the first-run timer is over.
void CTrelvikDlg::OnTimer(UINT_PTR nIDEvent) {
    KillTimer(m_nHelpTimer);
    m_nHelpTimer = 0;
    ShowAbout();
    CDialog::OnTimer(nIDEvent);
}
