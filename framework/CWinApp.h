// CWinApp: the one application object, and the Afx functions that reach it.
#pragma once

#include "framework/CCmdTarget.h"
#include "framework/CString.h"
#include "framework/Win32.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
    // The program defines exactly one, as a global: it exists before WinMain runs.
    CWinApp();
    ~CWinApp() override;

    // The program's whole run. Its result is not used: when it returns, the program ends.
    virtual BOOL InitInstance();

    // Target of the standard Help command (ID_HELP); the program shows its help by itself.
    void OnHelp();

    CWnd* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
// The program file's name without its extension: the caption of AfxMessageBox.
CString AfxGetAppName();
void AfxEnableControlContainer();
// The window the user is in, which owns a message box or a dialog opened without a parent: the
// main window's last active popup (an open modal dialog, else the main window itself) while the
// main window is a window, else the thread's active window.
HWND AfxGetModalOwner();
// Owned by AfxGetModalOwner(); helpId is unused.
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
