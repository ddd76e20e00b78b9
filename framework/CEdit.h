// CEdit: an edit control bound to an object (usually through DDX_Control).
#pragma once

#include "framework/CWnd.h"

class CEdit : public CWnd {
public:
    // Selects characters start..end-1; (0, -1) selects all, (-1, 0) removes the selection.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    // Start in the low word, end in the high word.
    DWORD GetSel() const;
};
