#include "controls/DisplayScaling.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

std::wstring TextOf(HWND window) {
    const int length = ::GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(window, &text[0], length + 1)));
    return text;
}

SIZE TextExtent(HFONT font, const std::wstring& text, UINT format) {
    HDC dc = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, font ? font : ::GetStockObject(SYSTEM_FONT));
    RECT rect{0, 0, 0, 0};
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_CALCRECT | DT_SINGLELINE);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

enum class Growth { Right, Left, BothWays };

Growth GrowthOf(HWND control) {
    const LONG style = ::GetWindowLongW(control, GWL_STYLE);
    if (ClassOf(control) == L"Static") {
        const LONG type = style & SS_TYPEMASK;
        if (type == SS_CENTER) return Growth::BothWays;
        if (type == SS_RIGHT) return Growth::Left;
        return Growth::Right;
    }
    const LONG type = style & BS_TYPEMASK;
    const bool pushButton = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
    const LONG align = style & BS_CENTER;
    if (align == BS_RIGHT) return Growth::Left;
    if (align == BS_CENTER || (pushButton && align == 0)) return Growth::BothWays;
    return Growth::Right;
}

bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

bool IsGroupBox(HWND control) {
    return ClassOf(control) == L"Button" && (::GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

struct Placed {
    HWND window;
    RECT before;  // client coordinates of the dialog
    RECT now;
};

}  // namespace

int ScreenDpi() {
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kDesignDpi;
}

int ScaleForDpi(int pixelsAt96) {
    return ::MulDiv(pixelsAt96, ScreenDpi(), kDesignDpi);
}

// The margins are what the controls draw around their text, with a pixel or two to spare so that
// rounding in another font never cuts the last letter.
int TextWidthNeeded(HWND control, HFONT font) {
    const std::wstring text = TextOf(control);
    if (text.empty()) return 0;
    const LONG style = ::GetWindowLongW(control, GWL_STYLE);
    const std::wstring cls = ClassOf(control);
    if (cls == L"Static") {
        const LONG type = style & SS_TYPEMASK;
        if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_SIMPLE && type != SS_LEFTNOWORDWRAP)
            return 0;
        return TextExtent(font, text, (style & SS_NOPREFIX) ? DT_NOPREFIX : 0).cx + ScaleForDpi(1);
    }
    if (cls != L"Button") return 0;
    const int textWidth = TextExtent(font, text, 0).cx;
    switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON: return textWidth + 2 * (::GetSystemMetrics(SM_CXEDGE) + ScaleForDpi(3));
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return ::GetSystemMetrics(SM_CXMENUCHECK) + ScaleForDpi(5) + textWidth;
    case BS_GROUPBOX: return textWidth + 2 * ScaleForDpi(9);
    default: return 0;
    }
}

// Widening runs once, at opening, on the template's layout: overlaps that the template has (a group
// box around its buttons) stay, and only the ones the widening makes are resolved, by moving the
// control further right on by the overlap. A group box grows to keep what it held.
void FitControlsToTexts(HWND dialog) {
    // The templates are laid out for the design scaling, and the window tests check that every
    // caption fits there. Measuring every control's text costs several window-server round trips
    // a control under Wine: about 6 % of the main window's start (70 controls), for nothing.
    if (ScreenDpi() == kDesignDpi) return;
    std::vector<Placed> controls;
    RECT client;
    ::GetClientRect(dialog, &client);
    LONG rightmost = 0;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        RECT rect;
        ::GetWindowRect(child, &rect);
        ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        controls.push_back(Placed{child, rect, rect});
        rightmost = std::max(rightmost, rect.right);
    }
    const LONG margin = std::max<LONG>(client.right - rightmost, 0);

    bool widened = false;
    for (Placed& c : controls) {
        HFONT font = reinterpret_cast<HFONT>(::SendMessageW(c.window, WM_GETFONT, 0, 0));
        const int needed = TextWidthNeeded(c.window, font);
        RECT inside;
        ::GetClientRect(c.window, &inside);
        const int missing = needed - (inside.right - inside.left);
        if (missing <= 0) continue;
        widened = true;
        switch (GrowthOf(c.window)) {
        case Growth::Right: c.now.right += missing; break;
        case Growth::Left: c.now.left -= missing; break;
        case Growth::BothWays:
            c.now.left -= missing / 2;
            c.now.right += missing - missing / 2;
            break;
        }
        if (c.now.left < 0) OffsetRect(&c.now, -c.now.left, 0);
    }
    if (!widened) return;

    // Each round moves a control only to the right, so the rounds end; the bound is a safeguard.
    for (size_t round = 0; round < controls.size() * controls.size(); ++round) {
        bool moved = false;
        for (Placed& a : controls) {
            for (Placed& b : controls) {
                if (&a == &b) continue;
                if (IsGroupBox(a.window) && Inside(b.before, a.before)) {
                    const LONG room = a.before.right - b.before.right;
                    if (b.now.right + room > a.now.right) {
                        a.now.right = b.now.right + room;
                        moved = true;
                    }
                    continue;
                }
                if (Overlap(a.before, b.before) || !Overlap(a.now, b.now)) continue;
                // The one that stood further right gives way.
                Placed& right = b.before.left > a.before.left ? b : a;
                const Placed& left = &right == &b ? a : b;
                OffsetRect(&right.now, left.now.right - right.now.left, 0);
                moved = true;
            }
        }
        if (!moved) break;
    }

    LONG newRightmost = 0;
    for (const Placed& c : controls) {
        newRightmost = std::max(newRightmost, c.now.right);
        if (EqualRect(&c.before, &c.now)) continue;
        ::SetWindowPos(c.window, nullptr, c.now.left, c.now.top, c.now.right - c.now.left, c.now.bottom - c.now.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const LONG grow = newRightmost + margin - client.right;
    if (grow > 0) {
        RECT window;
        ::GetWindowRect(dialog, &window);
        ::SetWindowPos(dialog, nullptr, 0, 0, window.right - window.left + grow, window.bottom - window.top,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
