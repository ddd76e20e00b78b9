// The dialog procedure of the start-up floors: nothing to do but end on a close request.
#pragma once

#include <windows.h>

// TRUE for WM_INITDIALOG leaves the first focus to the dialog manager, as a procedure that has
// nothing to do would: the activation that follows then happens before the window shows, as it
// does for the program, and not after it (which would put about 10 ms and 2 MB outside the
// measurement).
inline INT_PTR CALLBACK DoNothing(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}
