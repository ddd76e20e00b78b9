// CTrelvikDlg: "Поверх всех окон", the system-menu item that keeps the main window above other
// windows. The program's dialogs are owned by the main window, so they stay above it.
#include "app/CTrelvikDlg.h"
#include "res/resource.h"
#include "settings/OnTopSetting.h"
#include "settings/WinProfile.h"

namespace {

// The first-run help's timer is 1.
constexpr UINT_PTR kOnTopRaiseTimerId = 2;
constexpr UINT kOnTopRaiseIntervalMs = 250;
constexpr int kOnTopLateRaises = 4;

UINT OnTopCheck(bool on) {
    return MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED);
}

}  // namespace

// After the three items of ExtendSystemMenu, which has read the system menu. The state of the
// last run is applied here, at the start.
void CTrelvikDlg::ExtendSystemMenuOnTop() {
    WinProfile profile(m_strSettingsPath);
    m_onTop = ReadOnTopOption(profile);
    if (m_pSysMenu) {
        m_pSysMenu->AppendMenu(MF_STRING, IDM_ONTOP, "Поверх всех окон");
        m_pSysMenu->CheckMenuItem(IDM_ONTOP, OnTopCheck(m_onTop));
    }
    if (m_onTop) ApplyOnTop();
}

void CTrelvikDlg::ToggleOnTop() {
    m_onTop = !m_onTop;
    ApplyOnTop();
    WinProfile profile(m_strSettingsPath);
    WriteOnTopOption(profile, m_onTop);
    if (m_pSysMenu) m_pSysMenu->CheckMenuItem(IDM_ONTOP, OnTopCheck(m_onTop));
}

void CTrelvikDlg::ApplyOnTop() {
    ::SetWindowPos(m_hWnd, m_onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Another program's window has been activated. Windows keeps a topmost window above it by
// itself. Wine without a window manager stacks a newly shown window on top of the X screen
// whatever the system's order says, so the main window is raised again: at once, and a few times
// shortly after, since that program's own X requests may reach the screen after ours. Wine leaves
// out a move to where a window already is, so each time the window steps out of the topmost band
// and back in, a real change of order.
LRESULT CTrelvikDlg::OnActivateApp(WPARAM active, LPARAM) {
    KillTimer(kOnTopRaiseTimerId);
    m_onTopRaisesLeft = 0;
    if (active || !m_onTop) return 0;
    RaiseOnTop();
    m_onTopRaisesLeft = kOnTopLateRaises;
    SetTimer(kOnTopRaiseTimerId, kOnTopRaiseIntervalMs);
    return 0;
}

bool CTrelvikDlg::OnOnTopTimer(UINT_PTR id) {
    if (id != kOnTopRaiseTimerId) return false;
    if (m_onTop) RaiseOnTop();
    if (!m_onTop || --m_onTopRaisesLeft <= 0) KillTimer(kOnTopRaiseTimerId);
    return true;
}

void CTrelvikDlg::RaiseOnTop() {
    ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ApplyOnTop();
}
