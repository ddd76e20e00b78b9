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
    // Every column of the item, for failure messages and comparisons.
    std::vector<std::wstring> Line(int item, int columns) const;
    // A report view's column heading.
    std::wstring Heading(int column) const;
    UINT State(int item, UINT mask) const;
    // The item's whole row (LVIR_BOUNDS) in screen coordinates; empty when not known.
    RECT ItemRectOnScreen(int item) const;
    int TopIndex() const;
    int CountPerPage() const;

private:
    // Where the texts land in the other process: after the item's or column's description.
    wchar_t* RemoteText() const;
    // Writes the description `head` to the block, sends `message` with the block and reads the text back.
    std::wstring AskText(const void* head, size_t headBytes, UINT message, WPARAM wParam) const;

    HWND m_list;
    HANDLE m_process = nullptr;
    void* m_block = nullptr;
};

}  // namespace guitest
