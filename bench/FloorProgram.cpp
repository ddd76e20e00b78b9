// The start-up floor of the main window: the program's own template 102 after the same common
// controls initialisation as the program's start, under a dialog procedure that does nothing but
// end on a close request. Whatever trelvik.exe takes beyond this is its own work.
#include <windows.h>

#include <commctrl.h>

#include "res/resource.h"

namespace {

// TRUE for WM_INITDIALOG leaves the first focus to the dialog manager, as a procedure that has
// nothing to do would: the activation that follows then happens before the window shows, as it
// does for the program, and not after it (which would put about 10 ms and 2 MB outside the
// measurement).
INT_PTR CALLBACK DoNothing(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX controls = {};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_TRELVIK_DIALOG), nullptr, DoNothing, 0);
    return 0;
}
