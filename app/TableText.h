// A text of the program's string table in the language now chosen: what a menu item or a label the
// code writes shows (the string tables, res/strings_*.rc).
#pragma once

#include "framework/CString.h"
#include "framework/Win32.h"

inline CString TableText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}
