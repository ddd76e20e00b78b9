// CListCtrl: a list view control bound to an object. Texts are 1251 and reach the control
// through the wide messages, so they show the same whatever the system code page.
#pragma once

#include "framework/CWnd.h"

class CListCtrl : public CWnd {
public:
    DWORD GetExtendedStyle() const;
    // The previous extended styles.
    DWORD SetExtendedStyle(DWORD styles);
    // LVCFMT_LEFT and the like; the new column's index, or -1.
    int InsertColumn(int column, const char* heading, int format = LVCFMT_LEFT, int width = -1);
    // A column's heading replaced, its width and format kept.
    BOOL SetColumnHeading(int column, const char* heading);
    // The new item's index, or -1.
    int InsertItem(int item, const char* text);
    BOOL SetItemText(int item, int subItem, const char* text);
    BOOL SetItemState(int item, UINT state, UINT mask);
    int GetItemCount() const;
    // The row count of a virtual list (LVS_OWNERDATA), whose texts its parent gives.
    BOOL SetItemCount(int count);
    BOOL EnsureVisible(int item, BOOL partialOK);
    // A virtual list (LVS_OWNERDATA): how many items it has; LVSICF_NOSCROLL and the like.
    BOOL SetItemCountEx(int count, DWORD flags);
    // Asks the list to paint the items first..last afresh (when it next paints).
    BOOL RedrawItems(int first, int last);
    int GetTopIndex() const;
    // The items that fit the list's height, the last one whole.
    int GetCountPerPage() const;
    // The next item after `start` (-1: from the first) with the LVNI_ flags; -1 when none.
    int GetNextItem(int start, int flags) const;
};
