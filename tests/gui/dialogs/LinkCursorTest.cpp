// The pointer over a link is the system's own hand, IDC_HAND, as the system loads it for its cursor
// size: compared by its image, by the handle the system gives every caller of the shared cursor,
// and by its size.
#include <gtest/gtest.h>
#include <vector>

#include "LinkHost.h"
#include "LinkHostIds.h"
#include "gui/support/GuiTest.h"

namespace {

using namespace linktest;

// The cursor drawn over white and over black (so the mask counts as well as the colours), with
// its hot spot: two cursors with the same picture give the same list.
std::vector<DWORD> Picture(HCURSOR cursor) {
    std::vector<DWORD> picture;
    ICONINFO info = {};
    if (!cursor || !::GetIconInfo(cursor, &info)) return picture;
    picture.push_back(info.xHotspot);
    picture.push_back(info.yHotspot);
    if (info.hbmMask) ::DeleteObject(info.hbmMask);
    if (info.hbmColor) ::DeleteObject(info.hbmColor);

    const int cx = ::GetSystemMetrics(SM_CXCURSOR);
    const int cy = ::GetSystemMetrics(SM_CYCURSOR);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(screen, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (memory && bitmap && bits) {
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        for (const int background : {WHITE_BRUSH, BLACK_BRUSH}) {
            const RECT all = {0, 0, cx, cy};
            ::FillRect(memory, &all, static_cast<HBRUSH>(::GetStockObject(background)));
            ::DrawIconEx(memory, 0, 0, cursor, cx, cy, 0, nullptr, DI_NORMAL);
            ::GdiFlush();
            const DWORD* pixels = static_cast<const DWORD*>(bits);
            picture.insert(picture.end(), pixels, pixels + cx * cy);
        }
        ::SelectObject(memory, old);
    }
    if (bitmap) ::DeleteObject(bitmap);
    if (memory) ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return picture;
}

HCURSOR CurrentCursor() {
    CURSORINFO info = {};
    info.cbSize = sizeof info;
    return ::GetCursorInfo(&info) ? info.hCursor : nullptr;
}

// The hand the link should show: the system's IDC_HAND.
std::vector<DWORD> ExpectedHand() {
    return Picture(::LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));
}

TEST(HyperLinkCursor, PointerOverTheLinkIsTheHand) {
    const std::vector<DWORD> hand = ExpectedHand();
    ASSERT_FALSE(hand.empty()) << "the system has no hand cursor to compare with";
    // The comparison tells the hand from the arrow.
    ASSERT_NE(hand, Picture(::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512))));  // IDC_ARROW

    CLinkHost host;
    RunHost(host, [&](HWND hwnd) {
        HWND link = ::GetDlgItem(hwnd, IDC_LINK_LEFT);
        // A corner of the host dialog, which sets the arrow: over the bare desktop nothing sets the
        // pointer, and it may still be the hand an earlier test left there.
        RECT client;
        ::GetClientRect(hwnd, &client);
        POINT away = {2, client.bottom - 2};
        ::ClientToScreen(hwnd, &away);
        ASSERT_TRUE(guitest::MoveCursor(away));
        EXPECT_TRUE(guitest::WaitWithPointerAt(away, [&] { return Picture(CurrentCursor()) != hand; }))
            << "the pointer is a hand away from the link";

        const RECT r = ScreenRect(link);
        const POINT over{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ASSERT_TRUE(guitest::MoveCursor(over));
        EXPECT_TRUE(guitest::WaitWithPointerAt(over, [&] { return Picture(CurrentCursor()) == hand; }))
            << "the pointer over the link is not the hand";
        ASSERT_TRUE(guitest::MoveCursor(Elsewhere()));
    });
}

// The width and height of a cursor's image: its colour bitmap, or half its mask where it has none
// (a monochrome cursor's mask holds the AND and the XOR image one above the other).
SIZE ImageSize(HCURSOR cursor) {
    ICONINFO info = {};
    if (!cursor || !::GetIconInfo(cursor, &info)) return SIZE{0, 0};
    BITMAP bitmap = {};
    SIZE size{0, 0};
    if (info.hbmColor && ::GetObjectW(info.hbmColor, sizeof bitmap, &bitmap)) {
        size = SIZE{bitmap.bmWidth, bitmap.bmHeight};
    } else if (info.hbmMask && ::GetObjectW(info.hbmMask, sizeof bitmap, &bitmap)) {
        size = SIZE{bitmap.bmWidth, bitmap.bmHeight / 2};
    }
    if (info.hbmMask) ::DeleteObject(info.hbmMask);
    if (info.hbmColor) ::DeleteObject(info.hbmColor);
    return size;
}

int ScreenDpi() {
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi;
}

// At every scaling (the test command runs this at 96, 144 and 192 DPI) the hand over the link is
// the system's own IDC_HAND at the system's cursor size, as the arrow beside it is. The shared
// cursor itself, not a copy: under Wine the display shows the system's cursors in the desktop's
// own cursor size and anything else as a bitmap of the size it has.
TEST(HyperLinkCursor, TheHandHasTheSystemsCursorSize) {
    SCOPED_TRACE(testing::Message() << "at " << ScreenDpi() << " DPI");
    const SIZE system{::GetSystemMetrics(SM_CXCURSOR), ::GetSystemMetrics(SM_CYCURSOR)};
    HCURSOR systemHand = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32649));  // IDC_HAND
    ASSERT_TRUE(systemHand);
    const SIZE arrow = ImageSize(::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)));  // IDC_ARROW
    EXPECT_EQ(system.cx, arrow.cx) << "the system's own arrow";
    EXPECT_EQ(system.cy, arrow.cy) << "the system's own arrow";

    CLinkHost host;
    RunHost(host, [&](HWND hwnd) {
        const RECT r = ScreenRect(::GetDlgItem(hwnd, IDC_LINK_LEFT));
        const POINT over{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ASSERT_TRUE(guitest::MoveCursor(over));
        HCURSOR shown = nullptr;
        EXPECT_TRUE(guitest::WaitWithPointerAt(over, [&] {
            shown = CurrentCursor();
            return shown && Picture(shown) == Picture(systemHand);
        })) << "the pointer over the link is not the system's hand";
        EXPECT_EQ(systemHand, shown) << "a cursor other than the system's shared hand";
        ICONINFOEXW info = {};
        info.cbSize = sizeof info;
        ASSERT_TRUE(shown && ::GetIconInfoExW(shown, &info));
        if (info.hbmMask) ::DeleteObject(info.hbmMask);
        if (info.hbmColor) ::DeleteObject(info.hbmColor);
        EXPECT_EQ(32649, info.wResID) << "the cursor is no system resource";
        const SIZE size = ImageSize(shown);
        EXPECT_EQ(system.cx, size.cx) << "the hand's width";
        EXPECT_EQ(system.cy, size.cy) << "the hand's height";
        ASSERT_TRUE(guitest::MoveCursor(Elsewhere()));
    });
}

}  // namespace
