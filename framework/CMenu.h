// CMenu: a menu handle. A menu it loaded is its own and destroyed with it; a menu it was given
// with Attach (the system menu, a submenu) is only used.
#pragma once

#include <memory>
#include <vector>

#include "framework/Win32.h"

class CWnd;

class CMenu {
public:
    CMenu() = default;
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;

    operator HMENU() const { return m_hMenu; }

    // Menu resource `id` of the program file. FALSE if this object holds a menu already or the
    // resource is missing.
    BOOL LoadMenu(UINT id);
    // A new empty popup of this object's own. FALSE if this object holds a menu already.
    BOOL CreatePopupMenu();
    BOOL Attach(HMENU menu);
    HMENU Detach();
    // Destroys the menu if it is this object's own, and forgets it in any case.
    BOOL DestroyMenu();

    // The popup at `position`, kept by this object; null if there is none.
    CMenu* GetSubMenu(int position);
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr);
    // Replaces the item at `position` (a command with MF_BYCOMMAND, an index with MF_BYPOSITION)
    // with a new one, e.g. the same command with another text; FALSE if there is no such item.
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR id = 0, const char* text = nullptr);
    // MF_CHECKED or MF_UNCHECKED, with MF_BYCOMMAND (0) or MF_BYPOSITION; the previous state, or
    // (DWORD)-1 if there is no such item.
    DWORD CheckMenuItem(UINT id, UINT flags);
    // Removes the item with command `id` (MF_BYCOMMAND); FALSE if there is none.
    BOOL DeleteMenu(UINT id);
    // The popup's modal run; the chosen command reaches owner as WM_COMMAND afterwards, or with
    // TPM_RETURNCMD is returned (0 when none was chosen).
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT ignored = nullptr);

private:
    bool m_owned = false;
    std::vector<std::unique_ptr<CMenu>> m_subMenus;
};
