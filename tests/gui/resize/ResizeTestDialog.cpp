/*
 * Creates a real modeless dialog, moves and resizes it through the window system, and reads its
 * geometry back for the tests to compare. The dialog procedure finds its C++ object through a
 * pointer stored in the window, and through it records the state at destruction and can trigger a
 * geometry save. Calls that change the window pump messages before returning, so measurements see
 * a settled window. Pointer drags are injected as real input from a helper thread while the
 * dialog's thread keeps handling messages.
 */
#include "gui/resize/ResizeTestDialog.h"

#include <gtest/gtest.h>
#include <ostream>

#include "controls/CResizeCtrl.h"
#include "gui/support/GuiTest.h"

ResizeTestDialog::ResizeTestDialog(int templateId, int x, int y) {
    // The object travels as the creation parameter. WM_INITDIALOG arrives inside this call, while
    // m_hwnd is still null, so the procedure works with its own window handle.
    m_hwnd = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), nullptr, &DialogProc,
                                reinterpret_cast<LPARAM>(this));
    if (!m_hwnd) {
        // A constructor cannot use the ASSERT macros, which return a value; the failure is
        // recorded and callers test hwnd() before going on.
        ADD_FAILURE() << "no dialog from template " << templateId;
        return;
    }
    for (int id = IDC_CHILD_FIRST; id < IDC_CHILD_FIRST + IDC_CHILD_COUNT; ++id) {
        if (!Child(id)) ADD_FAILURE() << "template " << templateId << " lacks control " << id;
    }
    SetWindowPos(m_hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(m_hwnd, SW_SHOW);
    UpdateWindow(m_hwnd);
    guitest::Pump();
}

ResizeTestDialog::~ResizeTestDialog() {
    Destroy();
}

// Can run twice, explicitly and then from the destructor: the second call finds a null handle.
// IsWindow covers a window that has already gone by another route.
void ResizeTestDialog::Destroy() {
    if (m_hwnd && IsWindow(m_hwnd)) DestroyWindow(m_hwnd);
    m_hwnd = nullptr;
    guitest::Pump();
}

RECT ResizeTestDialog::ChildRect(int id) const {
    RECT r{};
    GetWindowRect(Child(id), &r);
    // With a count of 2 the RECT is converted as two points, its top-left and bottom-right
    // corners.
    MapWindowPoints(nullptr, m_hwnd, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

RECT ResizeTestDialog::WindowRect() const {
    RECT r{};
    GetWindowRect(m_hwnd, &r);
    return r;
}

RECT ResizeTestDialog::ClientOnScreen() const {
    RECT r{};
    GetClientRect(m_hwnd, &r);
    MapWindowPoints(m_hwnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

SIZE ResizeTestDialog::ClientSize() const {
    RECT r{};
    GetClientRect(m_hwnd, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

void ResizeTestDialog::GrowBy(int dx, int dy) {
    const RECT r = WindowRect();
    SetWindowPos(m_hwnd, nullptr, 0, 0, r.right - r.left + dx, r.bottom - r.top + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    guitest::Pump();
}

void ResizeTestDialog::MoveTo(int x, int y) {
    SetWindowPos(m_hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    guitest::Pump();
}

// The manager is not owned. It is used during WM_DESTROY, so it must live until the window is
// destroyed.
void ResizeTestDialog::SaveGeometryOnDestroy(CResizeCtrl* manager, const std::wstring& path) {
    m_saveFrom = manager;
    m_savePath = path;
}

INT_PTR CALLBACK ResizeTestDialog::DialogProc(HWND dlg, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dlg, DWLP_USER, lParam);
        return TRUE;
    }
    auto* self = reinterpret_cast<ResizeTestDialog*>(GetWindowLongPtrW(dlg, DWLP_USER));
    // Some messages arrive before WM_INITDIALOG has stored the pointer; they get default handling.
    if (!self) return FALSE;
    switch (message) {
    // TRUE tells the dialog manager the message is handled, which suppresses its default action;
    // FALSE lets that action run.
    case WM_NCLBUTTONDOWN: return self->m_swallowNcPress ? TRUE : FALSE;
    case WM_DESTROY:
        // The snapshot is taken before the save below, while the window still has its style,
        // properties and rectangle.
        self->m_destroy.seen = true;
        self->m_destroy.style = GetWindowLongW(dlg, GWL_STYLE);
        self->m_destroy.property = GetPropW(dlg, L"___CResizeCtrl___Class___");
        GetWindowRect(dlg, &self->m_destroy.window);
        if (self->m_saveFrom) self->m_saveFrom->SaveGeometry("MainWnd", self->m_savePath);
        return FALSE;
    default: return FALSE;
    }
}

bool operator==(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != FALSE;
}

void PrintTo(const RECT& r, std::ostream* os) {
    *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

TempFolder::TempFolder() {
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    static unsigned counter = 0;
    for (;;) {
        m_path = std::wstring(base) + L"trelvik-resize-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                 std::to_wstring(++counter);
        if (CreateDirectoryW(m_path.c_str(), nullptr)) break;
        // Only a name already in use is worth another try with the next number; any other error
        // would repeat forever.
        if (GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
}

TempFolder::~TempFolder() {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((m_path + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name != L"." && name != L"..") DeleteFileW(File(name.c_str()).c_str());
        } while (FindNextFileW(search, &found));
        // An open search keeps the directory in use, and RemoveDirectoryW needs it empty, so both
        // the files and the handle go first.
        FindClose(search);
    }
    RemoveDirectoryW(m_path.c_str());
}

namespace {

void SendButton(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
}

struct DragPath {
    POINT from;
    POINT to;
};

DWORD WINAPI DragThread(void* param) {
    const DragPath& path = *static_cast<DragPath*>(param);
    DragPointer(path.from, path.to);
    return 0;
}

}  // namespace

// Paced as a hand drags: the dialog's thread takes the press and starts its sizing loop before
// the moves come, and the release after them (without these pauses one busy run hung in the sizing
// loop, which never saw the release). Each move is checked to have arrived; the callers wait for
// the effect.
void DragPointer(POINT from, POINT to) {
    guitest::MoveCursor(from);
    Sleep(50);
    SendButton(MOUSEEVENTF_LEFTDOWN);
    Sleep(50);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps rounding from adding up: for a distance of 30 the
        // offsets are 3, 7, 11 and so on to exactly 30, whereas eight steps of 3 would stop at 24.
        const POINT at{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
        SetCursorPos(at.x, at.y);
        const bool there = guitest::WaitUntil([&] {
            POINT now;
            return GetCursorPos(&now) && now.x == at.x && now.y == at.y;
        });
        if (!there) ADD_FAILURE() << "the pointer did not reach " << at.x << "," << at.y;
        Sleep(20);
    }
    Sleep(50);
    SendButton(MOUSEEVENTF_LEFTUP);
    Sleep(50);
}

void DragOnUiThread(POINT from, POINT to) {
    DragPath path{from, to};
    HANDLE thread = CreateThread(nullptr, 0, &DragThread, &path, 0, nullptr);
    if (!thread) {
        ADD_FAILURE() << "no thread for the drag";
        return;
    }
    // WAIT_OBJECT_0 means the helper has finished; any message wakes the wait with another value
    // and is pumped. Staying here until then also keeps the local path valid for the thread that
    // reads it.
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
        guitest::Pump();
    }
    CloseHandle(thread);
    guitest::Pump();
}
