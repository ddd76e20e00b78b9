// The floor of every dialog the program opens: each dialog's own template, opened by the same
// message as in the program, under a procedure that does nothing but end on a close request.
// Whatever trelvik.exe takes beyond this to open or repaint a dialog is the dialog's own work.
#include "bench/DialogHost.h"
#include "bench/DoNothingDialog.h"

void bench::OpenDialog(HWND owner, const DialogRow& row) {
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(row.templateId), owner, DoNothing, 0);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return bench::RunDialogHost(instance);
}
