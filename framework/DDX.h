// Dialog data exchange: CDataExchange and the two exchanges the program uses.
#pragma once

#include "framework/Win32.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    BOOL m_bSaveAndValidate;  // TRUE: controls -> members; FALSE: members -> controls
    CWnd* m_pDlgWnd;
};

// The radio group that starts at firstId and runs up to the next control with WS_GROUP; controls
// in it that are not radio buttons (a group box, say) do not count. Save: value = index of the
// checked button, -1 if none. Load: checks button `value` and unchecks the others.
void DDX_Radio(CDataExchange* pDX, int firstId, int& value);

// Binds control `id` to `control` (subclassing it) the first time, so that the control's
// messages go through the object's map; later exchanges leave the binding as it is.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
