// The manager in a chain of subclasses: a procedure installed above it still sees the window's
// last messages, and a window object of the class layer above it is let go when the window goes.
#include <gtest/gtest.h>

#include "controls/CResizeCtrl.h"
#include "framework/CWnd.h"
#include "gui/resize/ResizeTestDialog.h"
#include "gui/support/GuiTest.h"

namespace {

struct Seen {
    int destroy = 0;
    int ncDestroy = 0;
    int getText = 0;
};

// A common-controls subclass, as another library would install it.
LRESULT CALLBACK CountingSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data) {
    auto* seen = reinterpret_cast<Seen*>(data);
    if (message == WM_DESTROY) ++seen->destroy;
    if (message == WM_GETTEXT) ++seen->getText;
    if (message == WM_NCDESTROY) {
        ++seen->ncDestroy;
        ::RemoveWindowSubclass(hwnd, &CountingSubclass, id);
    }
    return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

// A window object of the class layer that counts the WM_DESTROY that reaches it.
class CCountingWnd : public CWnd {
public:
    Seen seen;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_DESTROY) ++seen.destroy;
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
};

TEST(ResizeChain, ASubclassAboveTheManagerSeesTheWindowGo) {
    ResizeTestDialog dialog(IDD_RESIZE_FIXED);
    ASSERT_TRUE(dialog.hwnd());
    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(dialog.hwnd()));
    Seen seen;
    ASSERT_TRUE(::SetWindowSubclass(dialog.hwnd(), &CountingSubclass, 1, reinterpret_cast<DWORD_PTR>(&seen)));
    dialog.Destroy();
    EXPECT_TRUE(dialog.destroySnapshot().seen);
    EXPECT_EQ(1, seen.destroy);
    EXPECT_EQ(1, seen.ncDestroy);
}

TEST(ResizeChain, AWindowObjectAboveTheManagerIsLetGoWithTheWindow) {
    ResizeTestDialog dialog(IDD_RESIZE_FIXED);
    ASSERT_TRUE(dialog.hwnd());
    const HWND hwnd = dialog.hwnd();
    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(hwnd));
    CCountingWnd object;
    ASSERT_TRUE(object.SubclassWindow(hwnd));
    ASSERT_EQ(&object, CWnd::FromHandlePermanent(hwnd));
    dialog.Destroy();
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(1, object.seen.destroy);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hwnd)) << "the map keeps the dead handle";
    EXPECT_EQ(nullptr, object.m_hWnd);
}

// Deactivated under someone else's subclass, the manager cannot take its procedure out of the
// chain without cutting theirs: it stays as a plain forwarder, and the window keeps answering.
TEST(ResizeChain, DeactivatedUnderAnotherSubclassTheManagerForwards) {
    ResizeTestDialog dialog(IDD_RESIZE_FIXED);
    ASSERT_TRUE(dialog.hwnd());
    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(dialog.hwnd()));
    manager.AddControl(dialog.Child(1005), 100, 0, 0, 0);
    Seen seen;
    ASSERT_TRUE(::SetWindowSubclass(dialog.hwnd(), &CountingSubclass, 1, reinterpret_cast<DWORD_PTR>(&seen)));
    ASSERT_TRUE(manager.Activate(FALSE));

    ::SetWindowTextW(dialog.hwnd(), L"still answering");
    const int before = seen.getText;
    wchar_t text[64] = {};
    ::SendMessageW(dialog.hwnd(), WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(L"still answering", text);
    EXPECT_EQ(before + 1, seen.getText) << "the subclass above was cut out of the chain";
    // Nobody lays the window out any more.
    const RECT button = dialog.ChildRect(1005);
    dialog.GrowBy(30, 0);
    EXPECT_EQ(dialog.ChildRect(1005), button);

    // Active again in the same place of the chain.
    ASSERT_TRUE(manager.Activate(TRUE));
    dialog.GrowBy(10, 0);
    EXPECT_EQ(dialog.ChildRect(1005).left, button.left + 10);
    dialog.Destroy();
    EXPECT_EQ(1, seen.ncDestroy);
}

}  // namespace
