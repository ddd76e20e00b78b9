// The start-up floor of the main window: the program's own template 102 after the same common
// controls initialisation as the program's start, under a dialog procedure that does nothing but
// end on a close request. Whatever trelvik.exe takes beyond this is its own work.
#include <windows.h>

#include <commctrl.h>

#include "bench/DoNothingDialog.h"
#include "res/resource.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX controls = {};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_TRELVIK_DIALOG), nullptr, DoNothing, 0);
    return 0;
}
