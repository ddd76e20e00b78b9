#include "LayoutCheck.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "framework/Cp1251.h"
#include "gui/support/GuiTest.h"
#include "gui/support/ScreenPixels.h"
#include "win32/resources/DialogTemplate.h"

namespace scaling {

void ExpectWhole(HWND dialog, int templateId, const std::vector<int>& values) {
    ASSERT_TRUE(dialog);
    SCOPED_TRACE(testing::Message() << "at " << ScreenDpi() << " DPI");
    const DialogFont font;
    for (const std::string& fault : CutTexts(dialog, font, values)) ADD_FAILURE() << "cut: " << fault;
    for (const std::string& fault : NewOverlaps(dialog, templateId)) ADD_FAILURE() << "overlap: " << fault;
    for (const std::string& fault : OutOfReach(dialog)) ADD_FAILURE() << "out of reach: " << fault;
}

namespace {

std::wstring ClassOf(HWND window) {
    // Zero-filled, so a failed call yields an empty name, which CutTexts treats as a class it does
    // not measure.
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

// A control of another process answers WM_GETTEXT with its own text (a static's or button's is
// also the system's copy, but asking is safe for any control).
std::wstring TextOf(HWND window) {
    // On a timeout the buffer stays empty and CutTexts passes over the control; text beyond 511
    // characters is cut off.
    wchar_t text[512] = {};
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &ignored);
    return text;
}

// A RECT is mapped as two points. A control sticking out to the left or above gets negative
// coordinates, which OutOfReach relies on.
RECT RectIn(HWND dialog, HWND control) {
    RECT rect;
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Right and bottom are exclusive: spans 0..10 and 10..20 share an edge but do not overlap.
bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The shared edge must have some length; rectangles that meet at a corner alone do not count.
bool Touch(const RECT& a, const RECT& b) {
    const bool side = (a.right == b.left || b.right == a.left) && a.top < b.bottom && b.top < a.bottom;
    const bool end = (a.bottom == b.top || b.bottom == a.top) && a.left < b.right && b.left < a.right;
    return side || end;
}

// The overlap of two rectangles as its smaller side.
LONG OverlapDepth(const RECT& a, const RECT& b) {
    // Meaningful for rectangles that overlap; otherwise the result is zero or negative.
    // (0,0)-(50,21) and (0,20)-(50,40) give x = 50 and y = 1, so the depth is 1.
    const LONG x = std::min(a.right, b.right) - std::max(a.left, b.left);
    const LONG y = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return std::min(x, y);
}

std::string RectText(const RECT& r) {
    std::ostringstream out;
    out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
    return out.str();
}

// The order is the z-order from the top, which for a dialog is the order of the template's items.
// NewOverlaps pairs windows with items by index and depends on it.
std::vector<HWND> Children(HWND dialog) {
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

}  // namespace

int ScreenDpi() {
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    return dpi;
}

// MulDiv rounds to the nearest pixel: 3 becomes 5 at 144 DPI (4.5 rounded up) and 6 at 192.
int Scaled(int pixelsAt96) {
    return ::MulDiv(pixelsAt96, ScreenDpi(), 96);
}

DialogFont::DialogFont() {
    LOGFONTW font = {};
    // A negative height asks for the character height without internal leading. Eight points give
    // 11 pixels at 96 DPI, 16 at 144 and 21 at 192.
    font.lfHeight = -::MulDiv(8, ScreenDpi(), 72);
    font.lfCharSet = DEFAULT_CHARSET;
    wcscpy(font.lfFaceName, L"MS Shell Dlg");
    m_font = ::CreateFontIndirectW(&font);
}

DialogFont::~DialogFont() {
    ::DeleteObject(m_font);
}

SIZE DialogFont::Extent(const std::wstring& text) const {
    HDC dc = ::GetDC(nullptr);
    // The previous font goes back before the DC is released, so m_font is selected nowhere when
    // the destructor deletes it.
    HGDIOBJ old = ::SelectObject(dc, m_font);
    RECT rect = {0, 0, 0, 0};
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, DT_CALCRECT | DT_SINGLELINE);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

std::string Describe(HWND control) {
    std::ostringstream out;
    out << FromUtf16(ClassOf(control)).GetString() << " " << ::GetDlgCtrlID(control) << " \""
        << FromUtf16(TextOf(control)).GetString() << "\"";
    return out.str();
}

// The room each kind of control takes around its caption, as it draws it: a push button its edges,
// a check box or radio button its mark and a gap, a group box its frame on both sides.
std::vector<std::string> CutTexts(HWND dialog, const DialogFont& font, const std::vector<int>& values) {
    std::vector<std::string> faults;
    for (HWND child : Children(dialog)) {
        if (!::IsWindowVisible(child)) continue;
        bool value = false;
        // Controls listed in `values` are exempt from the caption check.
        for (int id : values) value = value || ::GetDlgCtrlID(child) == id;
        if (value) continue;
        const std::wstring text = TextOf(child);
        if (text.empty()) continue;
        const std::wstring cls = ClassOf(child);
        const LONG style = ::GetWindowLongW(child, GWL_STYLE);
        int roomX = 0;
        int roomY = 0;
        if (cls == L"Static") {
            const LONG type = style & SS_TYPEMASK;
            // Static types above SS_RIGHT are mostly icons, frames and other non-text kinds; the
            // two named here do show text and stay in.
            if (type > SS_RIGHT && type != SS_SIMPLE && type != SS_LEFTNOWORDWRAP) continue;
        } else if (cls == L"Button") {
            switch (style & BS_TYPEMASK) {
            case BS_PUSHBUTTON:
            case BS_DEFPUSHBUTTON:
                roomX = 2 * ::GetSystemMetrics(SM_CXEDGE);
                roomY = 2 * ::GetSystemMetrics(SM_CYEDGE);
                break;
            case BS_CHECKBOX:
            case BS_AUTOCHECKBOX:
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON:
            case BS_3STATE:
            case BS_AUTO3STATE: roomX = ::GetSystemMetrics(SM_CXMENUCHECK) + Scaled(3); break;
            case BS_GROUPBOX: roomX = 2 * Scaled(6); break;
            // This continues the loop over the children, so button kinds without a known allowance
            // are not measured.
            default: continue;
            }
        } else {
            continue;
        }
        RECT client;
        ::GetClientRect(child, &client);
        // Measured as a single line, so a static whose text wraps is reported once that one line
        // is wider than the control.
        const SIZE need = font.Extent(text);
        const bool groupBox = cls == L"Button" && (style & BS_TYPEMASK) == BS_GROUPBOX;
        // An exact fit passes: with edges of 2 pixels, a button 75 wide has room for 71 pixels of
        // text. A group box is tested for width alone, as its caption sits on the top frame line.
        if (need.cx + roomX > client.right || (!groupBox && need.cy + roomY > client.bottom)) {
            std::ostringstream out;
            out << Describe(child) << ": text " << need.cx << "x" << need.cy << " + " << roomX << "x" << roomY << " in "
                << client.right << "x" << client.bottom;
            faults.push_back(out.str());
        }
    }
    return faults;
}

std::vector<std::string> NewOverlaps(HWND dialog, int templateId) {
    std::vector<std::string> faults;
    const DialogTemplate t = LoadDialogTemplate(templateId);
    const std::vector<HWND> children = Children(dialog);
    // Hidden children count here too. With differing counts the index pairing would compare the
    // wrong items, so this is the one fault returned.
    if (!t.found || t.items.size() != children.size()) {
        faults.push_back("template " + std::to_string(templateId) + " does not match the dialog's " +
                         std::to_string(children.size()) + " controls");
        return faults;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        if (!::IsWindowVisible(children[i])) continue;
        for (size_t j = i + 1; j < children.size(); ++j) {
            if (!::IsWindowVisible(children[j])) continue;
            const TemplateItem& a = t.items[i];
            const TemplateItem& b = t.items[j];
            // These two are in dialog units, the live rectangles below in pixels; each kind is
            // compared with its own kind only.
            const RECT ta = {a.x, a.y, a.x + a.cx, a.y + a.cy};
            const RECT tb = {b.x, b.y, b.x + b.cx, b.y + b.cy};
            if (Overlap(ta, tb)) continue;
            const RECT ra = RectIn(dialog, children[i]);
            const RECT rb = RectIn(dialog, children[j]);
            // The dialog manager rounds each position and size on its own, so controls that touch in
            // the template may share a pixel row at some scalings: that much is the template's.
            if (Overlap(ra, rb) && !(Touch(ta, tb) && OverlapDepth(ra, rb) <= 1)) {
                faults.push_back(Describe(children[i]) + " " + RectText(ra) + " overlaps " + Describe(children[j]) +
                                 " " + RectText(rb));
            }
        }
    }
    return faults;
}

std::vector<std::string> OutOfReach(HWND dialog) {
    std::vector<std::string> faults;
    RECT client;
    ::GetClientRect(dialog, &client);
    for (HWND child : Children(dialog)) {
        if (!::IsWindowVisible(child)) continue;
        const RECT r = RectIn(dialog, child);
        // Ending exactly on the client area's right or bottom edge is still inside.
        if (r.left < 0 || r.top < 0 || r.right > client.right || r.bottom > client.bottom) {
            faults.push_back(Describe(child) + " " + RectText(r) + " outside the client area " + RectText(client));
        }
    }
    RECT window;
    ::GetWindowRect(dialog, &window);
    MONITORINFO monitor = {};
    // GetMonitorInfoW needs the size set beforehand. The nearest monitor is used, so a window
    // entirely off the screen is still measured against a work area.
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    if (window.left < work.left || window.top < work.top || window.right > work.right || window.bottom > work.bottom) {
        faults.push_back("window " + RectText(window) + " outside the work area " + RectText(work));
    }
    return faults;
}

void SaveScreenshot(HWND window, const std::string& name) {
    const char* folder = std::getenv("TRELVIK_SCREENSHOT_DIR");
    // Without a folder in the environment nothing is captured, and the pause below is not spent
    // either.
    if (!folder || !*folder) return;
    // The pointer off the window, so that no hover effect or tooltip shows in the picture; then,
    // only for the picture, a pause: the window has just shown and may still be painting.
    guitest::MoveCursor(POINT{::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1});
    guitest::Pump(500);
    RECT rect;
    ::GetWindowRect(window, &rect);
    guitest::ScreenPixels screen;
    if (!screen.Capture(rect)) return;
    const int width = screen.Width();
    const int height = screen.Height();
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = width;
    // A negative height marks the rows as stored top to bottom, matching the loop that writes y =
    // 0 first.
    header.biHeight = -height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    // Four bytes a pixel keep each row a multiple of four bytes, so no row padding is needed: 100
    // x 50 pixels take 20000 bytes.
    const DWORD imageBytes = static_cast<DWORD>(4 * width * height);
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + imageBytes;
    // The DPI in the name keeps runs at different scalings apart, as in main-144.bmp. The folder
    // must already exist; if the file cannot be opened, the writes do nothing and no fault is
    // raised.
    std::ofstream out(std::string(folder) + "\\" + name + "-" + std::to_string(ScreenDpi()) + ".bmp", std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF c = screen.At(x, y);
            // A COLORREF holds red in its lowest byte, while the bitmap stores blue first.
            const unsigned char bgra[4] = {GetBValue(c), GetGValue(c), GetRValue(c), 0};
            out.write(reinterpret_cast<const char*>(bgra), 4);
        }
    }
}

}  // namespace scaling
