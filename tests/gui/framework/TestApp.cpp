// The one application object of this test program, as every program of the layer has one.
#include "framework/CWinApp.h"

CWinApp g_testApp;
