// The platform's floor: an empty dialog of the main window's size and frame, no common controls.
#include <windows.h>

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
    DialogBoxParamW(instance, MAKEINTRESOURCEW(1), nullptr, DoNothing, 0);
    return 0;
}
