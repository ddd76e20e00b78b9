// A list view of another process read as a test reads it: the item count, each item's texts and
// state, its rectangle, the top line. The texts and rectangles travel through a block of the other
// process's memory, since the list writes them where the message's pointer points in its own
// address space.
#pragma once

#include <string>
#include <vector>

#include "framework/Win32.h"

namespace guitest {

class RemoteList {
public:
    explicit RemoteList(HWND list);
    ~RemoteList();
    RemoteList(const RemoteList&) = delete;
    RemoteList& operator=(const RemoteList&) = delete;

    bool ok() const { return m_block != nullptr; }
    HWND Handle() const { return m_list; }
    int Count() const;
    std::wstring Text(int item, int subItem) const;
    // The heading of a column of a report view, as its header shows it.
    std::wstring Heading(int column) const;
    // Every column of the item, for failure messages and comparisons.
    std::vector<std::wstring> Line(int item, int columns) const;
    UINT State(int item, UINT mask) const;
    // The item's whole row (LVIR_BOUNDS) in screen coordinates; empty when not known.
    RECT ItemRectOnScreen(int item) const;
    int TopIndex() const;
    int CountPerPage() const;

private:
    // The text part of the block, where the list writes the text asked for.
    wchar_t* RemoteText() const;
    // Copies `request` (an item or a column whose text pointer is RemoteText()) to the block, sends
    // `message` with it and reads back the text the list wrote.
    std::wstring AskForText(const void* request, size_t bytes, UINT message, WPARAM wParam) const;

    HWND m_list;
    HANDLE m_process = nullptr;
    void* m_block = nullptr;
};

}  // namespace guitest
