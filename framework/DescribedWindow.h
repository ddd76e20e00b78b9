// DescribedWindow: one control or dialog as the program describes it to screen readers, made
// with the window's first question and kept until the window goes, and how a question is
// answered: the system's object annotated with the description (DynamicAnnotation), or, where
// the system cannot take annotations, the program's own object (AccessibleObject).
#pragma once

#include <cstddef>

#include "framework/AccessibleRoleAndState.h"

struct AccessibleName;
class AccessibleObject;

struct DescribedWindow {
    HWND hwnd = nullptr;
    ControlDescription description;
    bool annotated = false;
    AccessibleObject* clientObject = nullptr;  // one reference each, from the first question
    AccessibleObject* windowObject = nullptr;  // a dialog's frame (OBJID_WINDOW)
    const AccessibleName* row = nullptr;       // of the names table; null: the system names it

    // A control of a layer dialog, named by the table's row for it; a dialog by its own row.
    static DescribedWindow* ForControl(HWND control, ControlKind kind);
    static DescribedWindow* ForDialog(HWND dialog, UINT templateId);
    // The object the question (WM_GETOBJECT) is answered with; 0 lets the system answer.
    LRESULT Answer(WPARAM wParam, LPARAM lParam);
    // The row's name again, in the language now chosen: the description is what the program's
    // own objects answer from; annotated system objects are given it again. A new name is
    // announced (EVENT_OBJECT_NAMECHANGE), for a screen reader that read the old one.
    void Rename();
    // The window goes: its objects only forward from now on, its annotations are taken back.
    static void Forget(DescribedWindow* described);
};

// The names table (AccessibleControl::UseNames) and its row for a control of a dialog template.
void UseNamesTable(const AccessibleName* names, size_t count);
const AccessibleName* NameRowFor(UINT templateId, int controlId);
// The template of the layer dialog that `control` is a direct child of; 0 for none.
UINT TemplateOfParent(HWND control);
