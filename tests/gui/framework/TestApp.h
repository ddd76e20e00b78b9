// The one application object of this test program. Its map binds commands that the test dialogs
// leave to it, as a program's application object binds ID_HELP.
#pragma once

#include "framework/CWinApp.h"
#include "gui/support/EventLog.h"

class CTestApp : public CWinApp {
public:
    // Where the commands that reach this object are written; null: nowhere.
    guitest::EventLog* log = nullptr;

protected:
    void OnHelpCommand();
    void OnOwnCommand();
    void OnAppCommand(UINT id);

    DECLARE_MESSAGE_MAP()
};

extern CTestApp g_testApp;
