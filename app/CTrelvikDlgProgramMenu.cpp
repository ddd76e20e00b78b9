// CTrelvikDlg: the program's own menu items. The system menu holds them after its own, and the
// same items open as the main window's context menu: a window manager (every Linux desktop) takes
// the caption's menu for its own, and there the context menu is the way to reach them.
#include "app/CTrelvikDlg.h"
#include "app/TableText.h"
#include "res/resource.h"

namespace {

UINT CheckMark(bool checked) {
    return checked ? MF_CHECKED : MF_UNCHECKED;
}

UINT CheckedIf(bool checked) {
    return MF_STRING | CheckMark(checked);
}

// Every item AppendProgramMenuItems may append.
constexpr UINT kProgramMenuItemIds[] = {IDM_ABOUTBOX,  IDM_KEYCODE, IDM_VIRTKEY, IDM_ONTOP,
                                        IDM_SIGNEDDEC, IDM_ENGLISH, IDM_HISTORY};

}  // namespace

// The one list of the program's items, in their order, with their check marks as they stand:
// the system menu takes it once at the start (its marks then follow each toggle), the context
// menu afresh at every opening. An item added here is in both.
void CTrelvikDlg::AppendProgramMenuItems(CMenu& menu) {
    const CString about = TableText(IDS_ABOUTBOX);
    if (!about.IsEmpty()) {
        menu.AppendMenu(MF_STRING, IDM_ABOUTBOX, about);
        menu.AppendMenu(MF_STRING, IDM_KEYCODE, TableText(IDS_MENU_KEYCODE));
        menu.AppendMenu(CheckedIf(m_keypadOption != 0), IDM_VIRTKEY, TableText(IDS_MENU_VIRTKEY));
    }
    menu.AppendMenu(CheckedIf(m_onTop), IDM_ONTOP, TableText(IDS_MENU_ONTOP));
    menu.AppendMenu(CheckedIf(m_bank.signedDec), IDM_SIGNEDDEC, TableText(IDS_MENU_SIGNEDDEC));
    menu.AppendMenu(CheckedIf(m_english), IDM_ENGLISH, TableText(IDS_MENU_ENGLISH));
    menu.AppendMenu(MF_STRING, IDM_HISTORY, TableText(IDS_MENU_HISTORY));
}

// The system menu's items of the program in the language now chosen: taken out and appended
// again, in their order, after the separator that leads them (nothing follows them).
void CTrelvikDlg::RetextSystemMenu() {
    if (!m_pSysMenu) return;
    for (const UINT id : kProgramMenuItemIds) m_pSysMenu->DeleteMenu(id);
    AppendProgramMenuItems(*m_pSysMenu);
}

// A toggle's new state in the system menu; the context menu is built afresh at each opening.
void CTrelvikDlg::CheckSystemMenuItem(UINT id, bool checked) {
    if (m_pSysMenu) m_pSysMenu->CheckMenuItem(id, MF_BYCOMMAND | CheckMark(checked));
}

// A right-click on the window's background (its labels and group boxes included) or on one of its
// buttons, or the menu key or Shift+F10 on a focused button. The edit boxes answer it themselves
// with their own menu and never pass it on; a right-click on the caption is the system's (its
// system menu). A chosen item does what it does from the system menu.
LRESULT CTrelvikDlg::OnContextMenu(WPARAM wParam, LPARAM lParam) {
    const HWND clicked = reinterpret_cast<HWND>(wParam);
    if (clicked != m_hWnd && !::IsChild(m_hWnd, clicked)) return Default();
    const bool fromKeyboard = lParam == -1;
    POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    if (fromKeyboard && clicked != m_hWnd) {
        // Below the control's left end, where it leaves the control in sight.
        RECT place = {};
        ::GetWindowRect(clicked, &place);
        at = POINT{place.left, place.bottom};
    } else if (fromKeyboard) {
        at = POINT{client.left, client.top};
    } else if (clicked == m_hWnd && !::PtInRect(&client, at)) {
        return Default();
    }
    CMenu menu;
    if (!menu.CreatePopupMenu()) return 0;
    AppendProgramMenuItems(menu);
    const UINT command = static_cast<UINT>(
        menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, this));
    if (command != 0) OnSysCommand(command, 0);
    return 0;
}
