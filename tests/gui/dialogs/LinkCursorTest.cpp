// The pointer over a link is a hand: the system help viewer's where it has one, else the system's
// own IDC_HAND. The link shows a private copy, so the pointer is compared by its image.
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

// The hand the link should show: the help viewer's cursor 106 when the system has it.
std::vector<DWORD> ExpectedHand() {
    wchar_t folder[MAX_PATH] = {};
    ::GetWindowsDirectoryW(folder, MAX_PATH);
    std::vector<DWORD> picture;
    if (HMODULE viewer = ::LoadLibraryW((std::wstring(folder) + L"\\winhlp32.exe").c_str())) {
        picture = Picture(::LoadCursorW(viewer, MAKEINTRESOURCEW(106)));
        ::FreeLibrary(viewer);
    }
    if (picture.empty()) picture = Picture(::LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));  // IDC_HAND
    return picture;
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

}  // namespace
