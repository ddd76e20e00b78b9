// Another program for the keep-on-top tests: a window of its own, normal or always on top, or a
// popup menu, shown where the test says (see OtherWindows.h). It runs until the test ends it.
#include <cwchar>
#include <string>
#include <vector>

#include "gui/ontop/other/OtherWindows.h"
// After windows.h, which it needs.
#include <shellapi.h>

namespace {

// Shows one window filled with a single colour, and for the menu kind a popup menu of plain
// coloured items, then serves messages until the window is destroyed. WinMain turns the command
// line into a kind and numbers and leaves the colour and the menu's position in two globals, which
// WindowProc reads when it paints and when it opens the menu. Both are set before the window is
// created, because painting may begin as soon as it shows.
constexpr UINT kOpenMenu = WM_APP + 1;

COLORREF g_colour = othertest::kNormalColour;
POINT g_menuAt = {};

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        ::GetClientRect(hwnd, &client);
        HBRUSH brush = ::CreateSolidBrush(g_colour);
        ::FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
        ::DeleteObject(brush);
        // Nonzero tells the system that the background is done; the window class has no brush of
        // its own to fall back on.
        return 1;
    }
    case WM_MEASUREITEM: {
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        item->itemWidth = othertest::kMenuItemWidth;
        item->itemHeight = othertest::kMenuItemHeight;
        return TRUE;
    }
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // The item's state is not looked at, so a selected item keeps the same colour as the rest.
        HBRUSH brush = ::CreateSolidBrush(othertest::kMenuColour);
        ::FillRect(item->hDC, &item->rcItem, brush);
        ::DeleteObject(brush);
        return TRUE;
    }
    case kOpenMenu: {
        // A menu opens from the foreground window, as a person's click would make it.
        HMENU menu = ::CreatePopupMenu();
        for (int i = 0; i < othertest::kMenuItems; ++i) ::AppendMenuW(menu, MF_OWNERDRAW, 100 + i, nullptr);
        ::SetForegroundWindow(hwnd);
        ::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, g_menuAt.x, g_menuAt.y, 0, hwnd, nullptr);
        ::DestroyMenu(menu);
        // TrackPopupMenu returns once the menu has closed, so destroying the menu before this
        // point does not cut it short.
        return 0;
    }
    case WM_DESTROY: ::PostQuitMessage(0); return 0;
    default: return ::DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!arguments) return 2;
    // Skips the program's own name and copies the words, so the array can be freed right after.
    const std::vector<std::wstring> words(arguments + 1, arguments + count);
    ::LocalFree(arguments);
    if (words.size() < 5) return 2;
    const std::wstring& kind = words[0];
    const bool menu = kind == othertest::kMenu;
    if (menu && words.size() < 7) return 2;
    if (!menu && kind != othertest::kNormal && kind != othertest::kTopmost) return 2;
    // Numbers that are not given stay 0. "normal 10 20 310 220" fills {10, 20, 310, 220, 0, 0},
    // which makes a window 300 wide and 200 high.
    int numbers[6] = {};
    for (size_t i = 1; i < words.size() && i <= 6; ++i) numbers[i - 1] = std::wcstol(words[i].c_str(), nullptr, 10);
    if (kind == othertest::kTopmost) g_colour = othertest::kTopmostColour;
    g_menuAt = POINT{numbers[4], numbers[5]};

    WNDCLASSW wc = {};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.lpszClassName = L"TrelvikTestOther";
    if (!::RegisterClassW(&wc)) return 1;
    const DWORD exStyle = kind == othertest::kTopmost ? WS_EX_TOPMOST : 0;
    HWND window =
        ::CreateWindowExW(exStyle, wc.lpszClassName, othertest::kCaption, WS_OVERLAPPEDWINDOW, numbers[0], numbers[1],
                          numbers[2] - numbers[0], numbers[3] - numbers[1], nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    ::ShowWindow(window, SW_SHOWNORMAL);
    ::SetForegroundWindow(window);
    ::UpdateWindow(window);
    // Posted, not sent: the menu opens from the message loop below, after the window has been
    // shown and painted.
    if (menu) ::PostMessageW(window, kOpenMenu, 0, 0);

    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}
