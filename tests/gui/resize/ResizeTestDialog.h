// ResizeTestDialog, TempFolder: a modeless test dialog from this folder's templates, and a
// temporary settings folder that is removed again.
#pragma once

#include <string>

#include "framework/Win32.h"
#include "gui/resize/ResizeTestIds.h"

class CResizeCtrl;

// What the dialog's own procedure saw while the window was being destroyed.
struct DestroySnapshot {
    bool seen = false;
    LONG style = 0;
    HANDLE property = nullptr;
    RECT window{};
};

class ResizeTestDialog {
public:
    // Created hidden, placed with its outer top-left corner at (x, y), then shown.
    explicit ResizeTestDialog(int templateId, int x = 100, int y = 100);
    ~ResizeTestDialog();
    ResizeTestDialog(const ResizeTestDialog&) = delete;
    ResizeTestDialog& operator=(const ResizeTestDialog&) = delete;

    HWND hwnd() const { return m_hwnd; }
    HWND Child(int id) const { return GetDlgItem(m_hwnd, id); }
    // A child's rectangle in the dialog's client coordinates.
    RECT ChildRect(int id) const;
    RECT WindowRect() const;
    // The client area in screen coordinates.
    RECT ClientOnScreen() const;
    SIZE ClientSize() const;
    LONG Style() const { return GetWindowLongW(m_hwnd, GWL_STYLE); }

    // Changes the outer size by (dx, dy) and lets the messages run.
    void GrowBy(int dx, int dy);
    void MoveTo(int x, int y);
    void Destroy();

    // While set, the dialog's own procedure takes non-client presses itself, so the window
    // system starts no sizing loop of its own for them.
    void SwallowNonClientPresses(bool on) { m_swallowNcPress = on; }
    // SaveGeometry of `manager` into `path` from the dialog's WM_DESTROY, as the main window does.
    void SaveGeometryOnDestroy(CResizeCtrl* manager, const std::wstring& path);
    const DestroySnapshot& destroySnapshot() const { return m_destroy; }

private:
    static INT_PTR CALLBACK DialogProc(HWND dlg, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hwnd = nullptr;
    bool m_swallowNcPress = false;
    CResizeCtrl* m_saveFrom = nullptr;
    std::wstring m_savePath;
    DestroySnapshot m_destroy;
};

bool operator==(const RECT& a, const RECT& b);
inline bool operator!=(const RECT& a, const RECT& b) {
    return !(a == b);
}
void PrintTo(const RECT& r, std::ostream* os);

// A folder of its own under the temporary directory; removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::wstring& path() const { return m_path; }
    std::wstring File(const wchar_t* name) const { return m_path + L"\\" + name; }

private:
    std::wstring m_path;
};

// A left-button drag by the real pointer, in small steps. From a thread other than the dialog's:
// the window system's own sizing loop runs on the dialog's thread while the drag lasts.
void DragPointer(POINT from, POINT to);
// The same from the dialog's own thread: the input comes from a helper thread meanwhile.
void DragOnUiThread(POINT from, POINT to);
