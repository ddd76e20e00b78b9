// The platform's floor: an empty dialog of the main window's size and frame, no common controls.
#include <windows.h>

#include "bench/DoNothingDialog.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    DialogBoxParamW(instance, MAKEINTRESOURCEW(1), nullptr, DoNothing, 0);
    return 0;
}
