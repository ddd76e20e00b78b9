// The manager on a dialog of the class layer, used the way the main window uses it: attached and
// filled in OnInitDialog, geometry saved from OnDestroy, the dialog run modally and closed by key.
#include <gtest/gtest.h>

#include "controls/CResizeCtrl.h"
#include "framework/CDialog.h"
#include "framework/MessageMap.h"
#include "gui/resize/ResizeTestDialog.h"
#include "gui/support/GuiTest.h"

namespace {

// Runs a modal dialog twice against one settings file and checks that the size dragged in the
// first run is back in the second. The dialog hands its window to the resize manager when it is
// initialised, registers two controls and restores the geometry last; its destroy handler writes
// the geometry out. The test steers the dialog with pointer and key input while DoModal is
// running, then compares screen rectangles with the numbers in the file. The file is the sole link
// between the runs, since each has its own dialog object and manager.
class CResizeTestDlg : public CDialog {
public:
    explicit CResizeTestDlg(std::wstring settingsPath)
        : CDialog(IDD_RESIZE_FIXED), m_settingsPath(std::move(settingsPath)) {}

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_resize.Attach(m_hWnd);
        // The button moves right by all of the width gained; the edit below widens by 70 percent
        // of it, so 50 pixels more make it 35 wider.
        m_resize.AddControl(::GetDlgItem(m_hWnd, 1005), 100, 0, 0, 0);
        m_resize.AddControl(::GetDlgItem(m_hWnd, 1002), 0, 0, 70, 0);
        m_resize.ShowGrip();
        // Locked before the geometry is restored, so the minimum is the size the dialog starts
        // with and not a larger one from the last run.
        m_resize.LockMinimumSize();
        // Comes after the controls are registered, so that they are laid out for the restored size
        // too.
        m_resize.RestoreGeometry("MainWnd", m_settingsPath);
        return TRUE;
    }

protected:
    void OnDestroy() {
        // By now the manager has taken its sizing border off the window, so the bare rectangle is
        // what gets stored.
        m_resize.SaveGeometry("MainWnd", m_settingsPath);
        CDialog::OnDestroy();
    }

private:
    std::wstring m_settingsPath;
    CResizeCtrl m_resize;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CResizeTestDlg, CDialog)
ON_WM_DESTROY()
END_MESSAGE_MAP()

RECT WindowRectOf(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

RECT ClientOnScreenOf(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    // Maps two points, the top left and bottom right corners, from client to screen coordinates.
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

RECT ChildRectOf(HWND dialog, int id) {
    RECT r{};
    GetWindowRect(GetDlgItem(dialog, id), &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Turns the stored place and size back into edges: X=100 and XL=300 give a right edge of 400. A
// missing key reads as -1.
RECT StoredRect(const std::wstring& file) {
    const int x = GetPrivateProfileIntW(L"MainWnd", L"X", -1, file.c_str());
    const int y = GetPrivateProfileIntW(L"MainWnd", L"Y", -1, file.c_str());
    const int xl = GetPrivateProfileIntW(L"MainWnd", L"XL", -1, file.c_str());
    const int yl = GetPrivateProfileIntW(L"MainWnd", L"YL", -1, file.c_str());
    return RECT{x, y, x + xl, y + yl};
}

TEST(ResizeOnDialog, DraggedSizeIsSavedOnCloseAndRestoredAtTheNextRun) {
    TempFolder folder;
    const std::wstring file = folder.File(L"trelvik.ini");

    // First run: no settings yet, so the window is centred; drag the grip, then Escape.
    RECT dragged{};
    RECT draggedClient{};
    {
        CResizeTestDlg dialog(file);
        const INT_PTR result =
            guitest::RunModal([&] { return dialog.DoModal(); },
                              [&] {
                                  HWND hwnd = guitest::WaitForDialog(L"fixed");
                                  // A failed ASSERT leaves just this lambda, not the whole test.
                                  ASSERT_TRUE(hwnd);
                                  const RECT client = ClientOnScreenOf(hwnd);
                                  const RECT button = ChildRectOf(hwnd, 1005);
                                  const RECT edit = ChildRectOf(hwnd, 1002);
                                  // Three pixels inside the client area's bottom right corner,
                                  // which is on the grip.
                                  const POINT grip{client.right - 3, client.bottom - 3};
                                  DragPointer(grip, POINT{grip.x + 50, grip.y + 30});
                                  // The result is not used here: if the layout never arrives, the
                                  // expectations below fail and show the actual numbers.
                                  guitest::WaitUntil([&] {
                                      return ChildRectOf(hwnd, 1005).left == button.left + 50 &&
                                             ChildRectOf(hwnd, 1002).right == edit.right + 35;
                                  });
                                  // Measured after the layout has settled and before Escape,
                                  // because the window is gone afterwards.
                                  draggedClient = ClientOnScreenOf(hwnd);
                                  dragged = WindowRectOf(hwnd);
                                  EXPECT_EQ(draggedClient.right - draggedClient.left, client.right - client.left + 50);
                                  EXPECT_EQ(draggedClient.bottom - draggedClient.top, client.bottom - client.top + 30);
                                  EXPECT_EQ(ChildRectOf(hwnd, 1005).left, button.left + 50);
                                  EXPECT_EQ(ChildRectOf(hwnd, 1002).right, edit.right + 35);
                                  guitest::PressKey(VK_ESCAPE);
                                  EXPECT_TRUE(guitest::WaitForWindowGone(hwnd));
                              });
        // Escape ends a modal dialog with IDCANCEL.
        EXPECT_EQ(result, IDCANCEL);
    }

    // Stored without the added border: inside the dragged window, around its client area, with
    // equal frames left and right.
    const RECT stored = StoredRect(file);
    EXPECT_GT(stored.left, dragged.left);
    EXPECT_GT(stored.top, dragged.top);
    EXPECT_LT(stored.right, dragged.right);
    EXPECT_LT(stored.bottom, dragged.bottom);
    EXPECT_LE(stored.left, draggedClient.left);
    EXPECT_LE(stored.top, draggedClient.top);
    EXPECT_GE(stored.right, draggedClient.right);
    EXPECT_GE(stored.bottom, draggedClient.bottom);
    EXPECT_EQ(stored.left - dragged.left, dragged.right - stored.right);

    // Second run: the border goes back around the stored rectangle, so the window is where and as
    // large as it was when it was closed.
    CResizeTestDlg again(file);
    guitest::RunModal([&] { return again.DoModal(); },
                      [&] {
                          HWND hwnd = guitest::WaitForDialog(L"fixed");
                          ASSERT_TRUE(hwnd);
                          // The first run stored the bare rectangle, so matching the dragged
                          // window, border included, needs both the right numbers and the border
                          // put back around them.
                          EXPECT_EQ(WindowRectOf(hwnd), dragged);
                          EXPECT_EQ(ClientOnScreenOf(hwnd), draggedClient);
                          guitest::PressKey(VK_ESCAPE);
                          EXPECT_TRUE(guitest::WaitForWindowGone(hwnd));
                      });
}

}  // namespace
