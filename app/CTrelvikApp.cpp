#include "app/CTrelvikApp.h"

#include "app/CTrelvikDlg.h"
#include "framework/AccessibleControl.h"
#include "res/ControlNames.h"

CTrelvikApp theApp;

BEGIN_MESSAGE_MAP(CTrelvikApp, CWinApp)
ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

// FALSE: the program ends when the main dialog closes; there is no application message loop.
BOOL CTrelvikApp::InitInstance() {
    INITCOMMONCONTROLSEX controls = {};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES;
    ::InitCommonControlsEx(&controls);

    CWinApp::InitInstance();
    AfxEnableControlContainer();
    AccessibleControl::UseNames(kControlNames, kControlNameCount);

    CTrelvikDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}
