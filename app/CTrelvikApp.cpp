#include "app/CTrelvikApp.h"

#include "app/CTrelvikDlg.h"
#include "app/ProgramLanguage.h"
#include "framework/AccessibleControl.h"
#include "framework/DialogTexts.h"
#include "framework/SystemLibrary.h"
#include "res/ControlNames.h"
#include "res/DialogTexts.h"

CTrelvikApp theApp;

BEGIN_MESSAGE_MAP(CTrelvikApp, CWinApp)
ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

// FALSE: the program ends when the main dialog closes; there is no application message loop.
BOOL CTrelvikApp::InitInstance() {
    INITCOMMONCONTROLSEX controls = {};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES;
    // The common controls, from the system folder by full path: named bare, the library would be
    // looked for in the program's folder first. The manifest asks for no version of them, so this
    // is the copy Windows gives the program in any case (version 5, the classic look the templates
    // are drawn for); there is no side-by-side redirection to version 6 for a path to bypass.
    const auto initCommonControls =
        SystemFunction<decltype(&::InitCommonControlsEx)>(L"comctl32.dll", "InitCommonControlsEx");
    if (initCommonControls) initCommonControls(&controls);

    CWinApp::InitInstance();
    AfxEnableControlContainer();
    AccessibleControl::UseNames(kControlNames, kControlNameCount);
    UseDialogTexts(kDialogTexts, kDialogTextCount);
    UseLanguageOfSettings();

    CTrelvikDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}
