// Reads a compiled extended dialog template (DLGTEMPLATEEX) back into plain data, so tests can
// compare what the resource compiler produced with the layout the program is meant to have.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct TemplateItem {
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    int id = 0;
    std::wstring className;  // upper case: BUTTON, EDIT, STATIC, SysListView32 as SYSLISTVIEW32, ...
    std::wstring text;
    int textOrdinal = -1;  // a resource ID in place of the text (an icon's), -1 for none
};

struct DialogTemplate {
    bool found = false;
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::wstring caption;
    int pointSize = 0;
    std::wstring fontName;
    std::vector<TemplateItem> items;
};

// The template of the test's own file, or of `module` (another program's file loaded as data).
DialogTemplate LoadDialogTemplate(int resourceId);
DialogTemplate LoadDialogTemplate(HMODULE module, int resourceId);

// One control as a template should hold it, in tab order.
struct ExpectedControl {
    int id;
    std::wstring className;
    int x, y, cx, cy;
    std::wstring text;
    DWORD style;
    DWORD exStyle = 0;
};

// Every control of `t`, in order, against `expected` (a test failure names the control).
void ExpectControls(const DialogTemplate& t, const std::vector<ExpectedControl>& expected);
