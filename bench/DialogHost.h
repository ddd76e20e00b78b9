// The main window of the dialog floors: the program's template 102 after the program's common
// controls initialisation, under a procedure that opens a dialog of the table when the row's
// opening message arrives, as the program does. Which procedure the dialog gets is the including
// program's choice (OpenDialog).
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "bench/DialogTable.h"

namespace bench {

// Defined by each floor program: the row's dialog, modal, owned by `owner`.
void OpenDialog(HWND owner, const DialogRow& row);

namespace host {

constexpr UINT_PTR kEditSubclassId = 1;

inline LRESULT CALLBACK EditClick(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR row) {
    if (message == WM_LBUTTONDOWN) {
        OpenDialog(GetParent(edit), *reinterpret_cast<const DialogRow*>(row));
        return 0;
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(edit, EditClick, kEditSubclassId);
    return DefSubclassProc(edit, message, wParam, lParam);
}

inline INT_PTR CALLBACK MainWindow(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        for (const DialogRow& row : kDialogRows) {
            if (row.opening != Opening::EditClick) continue;
            SetWindowSubclass(GetDlgItem(dialog, row.id), EditClick, kEditSubclassId,
                              reinterpret_cast<DWORD_PTR>(&row));
        }
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        for (const DialogRow& row : kDialogRows) {
            if (row.opening != Opening::Command || row.id != LOWORD(wParam)) continue;
            OpenDialog(dialog, row);
            return TRUE;
        }
        return FALSE;
    case WM_SYSCOMMAND:
        for (const DialogRow& row : kDialogRows) {
            if (row.opening != Opening::SysCommand || static_cast<WPARAM>(row.id) != wParam) continue;
            OpenDialog(dialog, row);
            SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 0);
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

}  // namespace host

inline int RunDialogHost(HINSTANCE instance) {
    INITCOMMONCONTROLSEX controls = {};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_TRELVIK_DIALOG), nullptr, host::MainWindow, 0);
    return 0;
}

}  // namespace bench
