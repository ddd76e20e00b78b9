/*
 * Reads a list view that belongs to another process. Messages carrying a pointer need memory the
 * list's own process can address, so one block is allocated there for the object's lifetime: a
 * description structure first, the text after it. Each text or rectangle query writes its input
 * into that block, sends the message and copies the answer back, so a later query overwrites an
 * earlier one. Counts, states and scroll positions travel in the message result and need no block.
 */
#include "gui/support/RemoteList.h"

#include <commctrl.h>

namespace guitest {

namespace {

constexpr int kTextChars = 256;
// An item's or a column's description, then the text.
constexpr SIZE_T kHeadBytes = sizeof(LVITEMW) > sizeof(LVCOLUMNW) ? sizeof(LVITEMW) : sizeof(LVCOLUMNW);
constexpr SIZE_T kBlockBytes = kHeadBytes + kTextChars * sizeof(wchar_t);

}  // namespace

RemoteList::RemoteList(HWND list) : m_list(list) {
    DWORD pid = 0;
    ::GetWindowThreadProcessId(list, &pid);
    m_process = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (m_process) m_block = ::VirtualAllocEx(m_process, nullptr, kBlockBytes, MEM_COMMIT, PAGE_READWRITE);
}

RemoteList::~RemoteList() {
    // Freed before the handle is closed, because the release goes through that handle; MEM_RELEASE
    // requires size 0.
    if (m_block) ::VirtualFreeEx(m_process, m_block, 0, MEM_RELEASE);
    if (m_process) ::CloseHandle(m_process);
}

int RemoteList::Count() const {
    return static_cast<int>(::SendMessageW(m_list, LVM_GETITEMCOUNT, 0, 0));
}

wchar_t* RemoteList::RemoteText() const {
    return m_block ? reinterpret_cast<wchar_t*>(static_cast<char*>(m_block) + kHeadBytes) : nullptr;
}

std::wstring RemoteList::AskText(const void* head, size_t headBytes, UINT message, WPARAM wParam) const {
    const wchar_t none = L'\0';
    // The remote text is emptied first, so a message that fills in nothing yields an empty string,
    // not the previous answer.
    if (!m_block || !::WriteProcessMemory(m_process, m_block, head, headBytes, nullptr) ||
        !::WriteProcessMemory(m_process, RemoteText(), &none, sizeof none, nullptr))
        return {};
    ::SendMessageW(m_list, message, wParam, reinterpret_cast<LPARAM>(m_block));
    wchar_t text[kTextChars] = {};
    if (!::ReadProcessMemory(m_process, RemoteText(), text, sizeof text, nullptr)) return {};
    text[kTextChars - 1] = L'\0';
    return text;
}

std::wstring RemoteList::Text(int item, int subItem) const {
    LVITEMW lvi = {};
    lvi.iSubItem = subItem;
    // An address in the list's process: passed on inside the structure, not to be dereferenced
    // here.
    lvi.pszText = RemoteText();
    lvi.cchTextMax = kTextChars;
    return AskText(&lvi, sizeof lvi, LVM_GETITEMTEXTW, static_cast<WPARAM>(item));
}

// A column the list does not have leaves the text empty.
std::wstring RemoteList::Heading(int column) const {
    LVCOLUMNW col = {};
    col.mask = LVCF_TEXT;
    col.pszText = RemoteText();
    col.cchTextMax = kTextChars;
    return AskText(&col, sizeof col, LVM_GETCOLUMNW, static_cast<WPARAM>(column));
}

std::vector<std::wstring> RemoteList::Line(int item, int columns) const {
    std::vector<std::wstring> line;
    for (int column = 0; column < columns; ++column) line.push_back(Text(item, column));
    return line;
}

UINT RemoteList::State(int item, UINT mask) const {
    return static_cast<UINT>(::SendMessageW(m_list, LVM_GETITEMSTATE, static_cast<WPARAM>(item), mask));
}

RECT RemoteList::ItemRectOnScreen(int item) const {
    // LVM_GETITEMRECT takes the wanted part from `left` on input, so the rectangle has to be
    // written across before the message is sent. The answer is in the list's client coordinates
    // until mapped to the screen.
    RECT rect = {LVIR_BOUNDS, 0, 0, 0};
    if (!m_block || !::WriteProcessMemory(m_process, m_block, &rect, sizeof rect, nullptr)) return {};
    if (!::SendMessageW(m_list, LVM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(m_block)))
        return {};
    if (!::ReadProcessMemory(m_process, m_block, &rect, sizeof rect, nullptr)) return {};
    ::MapWindowPoints(m_list, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

int RemoteList::TopIndex() const {
    return static_cast<int>(::SendMessageW(m_list, LVM_GETTOPINDEX, 0, 0));
}

int RemoteList::CountPerPage() const {
    return static_cast<int>(::SendMessageW(m_list, LVM_GETCOUNTPERPAGE, 0, 0));
}

}  // namespace guitest
