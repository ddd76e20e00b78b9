// AccessibleControl: what the controls of a layer dialog tell an assistive technology (a screen
// reader, which reads them through Active Accessibility from its own process).
//
// The system's own object for a control names it after its text or the nearest static text before
// it, and under Wine gives every button the generic client role. So every child of a layer dialog
// answers WM_GETOBJECT(OBJID_CLIENT) with a small object that wraps the system's own
// (CreateStdAccessibleObject) and answers four questions itself, leaving the rest (location,
// navigation, hit testing, actions) to the system's:
//
//   name   the program's table (UseNames), else the system's
//   role   from the window class and style: push button, check box, radio button, grouping,
//          editable text, static text, graphic, list; a link says so itself (SetLink)
//   state  the system's, with checked, unavailable, focused, focusable, read-only and linked as
//          the window is now
//   value  an edit box's text; the text of a button that shows a value (the table says which);
//          a link's target
//
// A new value is announced (EVENT_OBJECT_VALUECHANGE) where the system does not: for a button
// whose text is a value, and under Wine for an edit box, which announces itself on Windows.
//
// Until an assistive technology asks, a control costs one link in the layer's binding: the
// wrapper, the accessibility libraries and the COM apartment come with the first question.
//
//   AccessibleControl::UseNames(kControlNames);          // once, at the start
//   AccessibleControl::DescribeChildren(dialog, 102);    // CDialog, after OnInitDialog
#pragma once

#include <cstddef>

#include "framework/Win32.h"

// One row of the program's table of control names.
struct AccessibleName {
    UINT dialogId;             // the dialog's template
    int controlId;             // the control in it
    const char* name;          // Windows-1251
    bool textIsValue = false;  // a button whose text is a value (a row's digits), read as such
};

class AccessibleControl {
public:
    // The table that every dialog of the layer takes its controls' names from (kept, not copied).
    static void UseNames(const AccessibleName* names, size_t count);
    template <size_t N>
    static void UseNames(const AccessibleName (&names)[N]) {
        UseNames(names, N);
    }

    // Every direct child of `dialog` answers for itself, named after the table's rows for
    // `dialogId`. A child already described keeps its link and takes the table's name.
    static void DescribeChildren(HWND dialog, UINT dialogId);

    // The control is a link to `target` (role link, state linked, the target as its value).
    static void SetLink(HWND control, const char* target);
};
