#include "framework/CMenu.h"

#include "framework/CWinApp.h"
#include "framework/CWnd.h"
#include "framework/Cp1251.h"

CMenu::~CMenu() {
    DestroyMenu();
}

BOOL CMenu::LoadMenu(UINT id) {
    if (m_hMenu) return FALSE;
    m_hMenu = ::LoadMenuW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(id));
    m_owned = m_hMenu != nullptr;
    return m_owned;
}

BOOL CMenu::CreatePopupMenu() {
    if (m_hMenu) return FALSE;
    m_hMenu = ::CreatePopupMenu();
    m_owned = m_hMenu != nullptr;
    return m_owned;
}

BOOL CMenu::Attach(HMENU menu) {
    if (!menu || m_hMenu) return FALSE;
    m_hMenu = menu;
    m_owned = false;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    m_owned = false;
    m_subMenus.clear();
    return menu;
}

BOOL CMenu::DestroyMenu() {
    const bool owned = m_owned;
    HMENU menu = Detach();
    return owned && menu ? ::DestroyMenu(menu) : FALSE;
}

CMenu* CMenu::GetSubMenu(int position) {
    HMENU popup = ::GetSubMenu(m_hMenu, position);
    if (!popup) return nullptr;
    for (const auto& sub : m_subMenus) {
        if (sub->m_hMenu == popup) return sub.get();
    }
    m_subMenus.push_back(std::make_unique<CMenu>());
    m_subMenus.back()->Attach(popup);
    return m_subMenus.back().get();
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text) {
    // Separators and other items without a string must not get a text pointer.
    if (!text || (flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW))) {
        return ::AppendMenuW(m_hMenu, flags, id, nullptr);
    }
    return ::AppendMenuW(m_hMenu, flags, id, ToUtf16(text).c_str());
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR id, const char* text) {
    if (!text || (flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW))) {
        return ::ModifyMenuW(m_hMenu, position, flags, id, nullptr);
    }
    return ::ModifyMenuW(m_hMenu, position, flags, id, ToUtf16(text).c_str());
}

BOOL CMenu::DeleteMenu(UINT id) {
    return ::DeleteMenu(m_hMenu, id, MF_BYCOMMAND);
}

DWORD CMenu::CheckMenuItem(UINT id, UINT flags) {
    return ::CheckMenuItem(m_hMenu, id, flags);
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT) {
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner ? owner->m_hWnd : nullptr, nullptr);
}
