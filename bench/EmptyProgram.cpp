// The platform's floor: an empty dialog of the main window's size and frame, no common controls.
#include <windows.h>

namespace {

INT_PTR CALLBACK DoNothing(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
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
