// CTrelvikApp: the application object. Its InitInstance runs the main dialog and is the whole
// program.
#pragma once

#include "framework/CWinApp.h"

class CTrelvikApp : public CWinApp {
public:
    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};

extern CTrelvikApp theApp;
