// The one application object of this test program, as every program of the layer has one.
#include "TestApp.h"

#include <string>

#include "TestDialogs.h"

CTestApp g_testApp;

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
ON_COMMAND(ID_HELP, &CTestApp::OnHelpCommand)
ON_COMMAND(IDC_OWN_COMMAND, &CTestApp::OnOwnCommand)
ON_COMMAND_RANGE(ID_APP_FIRST, ID_APP_LAST, &CTestApp::OnAppCommand)
END_MESSAGE_MAP()

void CTestApp::OnHelpCommand() {
    if (log) log->Add("app help");
}

void CTestApp::OnOwnCommand() {
    if (log) log->Add("app own");
}

void CTestApp::OnAppCommand(UINT id) {
    if (log) log->Add("app command " + std::to_string(id));
}
