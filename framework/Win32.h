// The Windows headers as every window-side file of the layer sees them.
//
// windows.h maps names such as SendMessage, GetWindowText or LoadMenu to their ...A forms. The layer
// has members with those names and calls the wide API explicitly, so the mappings that collide with
// members are removed here: write ::SendMessageW and the like in code that uses the layer.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <commctrl.h>

#undef AppendMenu
#undef CreateFontIndirect
#undef DefWindowProc
#undef GetDlgItemText
#undef GetWindowText
#undef LoadMenu
#undef LoadString
#undef MessageBox
#undef PostMessage
#undef SendMessage
#undef SetDlgItemText
#undef SetWindowText

// Standard command of the Help menu item, routed by the application's map to CWinApp::OnHelp.
#ifndef ID_HELP
#define ID_HELP 0xE146
#endif
