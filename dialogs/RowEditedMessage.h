// UM_ROW_EDITED: a keypad-aware edit box tells the main window that it must re-read a row.
//   wParam  the row, 0..4; 10, 11 and 12 for the three parameter boxes (nothing to re-read)
//   lParam  the RowSource to read it from
// The handler returns 1. The message is always sent, never posted: the row has been re-read by
// the time the click that changed the box is over.
#pragma once

#include "framework/Win32.h"

constexpr UINT UM_ROW_EDITED = WM_USER + 100;
