// Painting, fonts and device contexts, and the mouse handlers, seen on the screen.
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

#include "TestDialogs.h"
#include "framework/Afx.h"
#include "gui/support/EventLog.h"
#include "gui/support/GuiTest.h"

namespace {

// The two colours differ in each of the three channels, so one pixel read from the screen tells
// which handler painted it.
constexpr COLORREF kPainted = RGB(10, 200, 30);
constexpr COLORREF kErased = RGB(200, 40, 120);

// Takes screen coordinates, because the context of the null window covers the whole screen. The
// pixel is what is really shown there, so a window lying on top would be read instead.
COLORREF ScreenPixel(POINT at) {
    HDC screen = ::GetDC(nullptr);
    const COLORREF color = ::GetPixel(screen, at.x, at.y);
    ::ReleaseDC(nullptr, screen);
    return color;
}

// A static that paints itself in one colour.
class CPaintedStatic : public CStatic {
public:
    guitest::EventLog* log = nullptr;

protected:
    void OnPaint() {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, kPainted);
        // Logged after the fill, so a "paint" entry means that the drawing calls have already been
        // made.
        log->Add("paint");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintedStatic, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

// An edit that reports the mouse over it and shows a cross there.
class CPointerEdit : public CEdit {
public:
    guitest::EventLog* log = nullptr;

protected:
    void OnMouseMove(UINT nFlags, CPoint point) {
        // The point is relative to the edit's own client area, not to the dialog or the screen,
        // and that is the form in which the test looks for it.
        log->Add("move " + std::to_string(point.x) + "," + std::to_string(point.y));
        CEdit::OnMouseMove(nFlags, point);
    }
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
        // WM_SETCURSOR also comes for borders and for other mouse messages, and those go to the
        // base. Returning TRUE ends the processing here; otherwise the default handling would put
        // the edit's usual cursor back over the cross.
        if (pWnd == this && nHitTest == HTCLIENT && message == WM_MOUSEMOVE) {
            ::SetCursor(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_CROSS)));
            return TRUE;
        }
        return CEdit::OnSetCursor(pWnd, nHitTest, message);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPointerEdit, CEdit)
ON_WM_MOUSEMOVE()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

class CPaintDlg : public CDialog {
public:
    CPaintDlg() : CDialog(IDD_PLAIN) {
        m_static.log = &log;
        m_edit.log = &log;
    }
    // Declared before the two controls that point to it, so it is built before them and destroyed
    // after them.
    guitest::EventLog log;
    CPaintedStatic m_static;
    CPointerEdit m_edit;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        // Binding is what brings the messages of the two child windows to the maps of the C++
        // objects. Without it the static would keep its standard look and the log would stay
        // empty.
        DDX_Control(pDX, IDC_TEXT, m_static);
        DDX_Control(pDX, IDC_EDIT, m_edit);
    }
    BOOL OnEraseBkgnd(CDC* pDC) {
        CRect client;
        GetClientRect(&client);
        pDC->FillSolidRect(client.left, client.top, client.Width(), client.Height(), kErased);
        // A nonzero result tells Windows that the background is done, so it does not ask for
        // another erase while painting.
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintDlg, CDialog)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

TEST(Painting, HandlersPaintWithTheirDeviceContexts) {
    CPaintDlg dlg;
    // CLR_INVALID is also what GetPixel returns on failure. It equals neither colour, so the
    // checks at the end fail if the script stops before it reads a pixel.
    COLORREF staticPixel = CLR_INVALID, backgroundPixel = CLR_INVALID;
    guitest::RunModal(
        [&] { return dlg.DoModal(); },
        [&] {
            HWND hwnd = guitest::WaitForDialog(L"Plain");
            ASSERT_TRUE(hwnd);
            EXPECT_TRUE(guitest::WaitUntil([&] { return !dlg.log.Events().empty(); }));
            RECT rect;
            ::GetWindowRect(::GetDlgItem(hwnd, IDC_TEXT), &rect);
            RECT client;
            ::GetClientRect(hwnd, &client);
            // The right and bottom edges of a client rectangle are exclusive: in a client area of
            // 200 by 100 this is the point 197,97, two pixels short of the last one.
            POINT corner = {client.right - 3, client.bottom - 3};  // no control there
            ::ClientToScreen(hwnd, &corner);
            // Until both have painted.
            guitest::WaitUntil([&] {
                // GetWindowRect already gives screen coordinates, so the centre needs no
                // conversion, unlike the corner above.
                staticPixel = ScreenPixel(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
                backgroundPixel = ScreenPixel(corner);
                return staticPixel == kPainted && backgroundPixel == kErased;
            });
            guitest::PressKey(VK_ESCAPE);
        });
    EXPECT_EQ(kPainted, staticPixel);
    EXPECT_EQ(kErased, backgroundPixel);
}

TEST(Pointer, MouseMovesAndTheCursorReachTheBoundControl) {
    CPaintDlg dlg;
    HCURSOR shown = nullptr;
    guitest::RunModal([&] { return dlg.DoModal(); },
                      [&] {
                          HWND hwnd = guitest::WaitForDialog(L"Plain");
                          ASSERT_TRUE(hwnd);
                          HWND edit = ::GetDlgItem(hwnd, IDC_EDIT);
                          // A point in the edit's client area, turned into screen coordinates for
                          // moving the cursor. Windows turns it back for the handler, hence the
                          // "move 7,4" expected in the log.
                          POINT at = {7, 4};
                          ::ClientToScreen(edit, &at);
                          guitest::MoveCursor(at);
                          guitest::WaitUntil([&] {
                              const auto events = dlg.log.Events();
                              return std::find(events.begin(), events.end(), "move 7,4") != events.end();
                          });
                          // The cursor is set as the move is handled: until it shows.
                          guitest::WaitUntil([&] {
                              CURSORINFO info = {};
                              info.cbSize = sizeof info;
                              ::GetCursorInfo(&info);
                              shown = info.hCursor;
                              // Loading a system cursor gives the same shared handle each time, so
                              // comparing handles is enough to recognise the cross.
                              return shown == ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_CROSS));
                          });
                          guitest::PressKey(VK_ESCAPE);
                      });
    // Held in one local vector, so that the iterators compared below belong to the same container.
    // The entry is searched for because further moves may be logged around it.
    const auto events = dlg.log.Events();
    EXPECT_NE(events.end(), std::find(events.begin(), events.end(), "move 7,4")) << ::testing::PrintToString(events);
    EXPECT_EQ(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_CROSS)), shown);
}

TEST(Fonts, LogFontRoundTripsWithA1251FaceNameAndIsDeletedWithTheObject) {
    LOGFONTA wanted = {};
    // A negative height asks for the height of the characters, a positive one would mean the whole
    // cell including internal leading. The sign must therefore survive the round trip too.
    wanted.lfHeight = -19;
    wanted.lfWeight = FW_BOLD;
    wanted.lfUnderline = TRUE;
    wanted.lfCharSet = RUSSIAN_CHARSET;
    std::strcpy(wanted.lfFaceName, "Шрифт Ё");
    HFONT handle = nullptr;
    {
        CFont font;
        // The failing call must leave `wanted` untouched, as the font is created from it on the
        // next line.
        EXPECT_FALSE(font.GetLogFont(&wanted));  // no font yet
        ASSERT_TRUE(font.CreateFontIndirect(&wanted));
        EXPECT_FALSE(font.CreateFontIndirect(&wanted));  // holds one already
        // Copied out of the object so that the handle can still be asked about after the inner
        // scope has destroyed the font.
        handle = font;
        LOGFONTA back = {};
        ASSERT_TRUE(font.GetLogFont(&back));
        EXPECT_EQ(-19, back.lfHeight);
        EXPECT_EQ(FW_BOLD, back.lfWeight);
        EXPECT_EQ(TRUE, back.lfUnderline);
        EXPECT_EQ(RUSSIAN_CHARSET, back.lfCharSet);
        EXPECT_STREQ("Шрифт Ё", back.lfFaceName);
        LOGFONTW system = {};
        // Reading the font through the wide API shows that the name was really converted to
        // UTF-16, which a round trip through the class alone would not prove.
        ASSERT_TRUE(::GetObjectW(handle, sizeof system, &system));
        EXPECT_EQ(std::wstring(L"Шрифт Ё"), system.lfFaceName);
    }
    LOGFONTW gone = {};
    // GetObjectW returns 0 for a handle that no longer names an object, so this shows that the
    // destructor deleted the font.
    EXPECT_EQ(0, ::GetObjectW(handle, sizeof gone, &gone));

    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&wanted));
    EXPECT_TRUE(font.DeleteObject());
    EXPECT_FALSE(font.DeleteObject());
    EXPECT_EQ(nullptr, font.m_hObject);
}

TEST(DeviceContext, SelectedFontMeasuresCyrillicTextAsTheWideApiDoes) {
    LOGFONTA logFont = {};
    ASSERT_TRUE(::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof logFont, &logFont));
    logFont.lfHeight = -24;
    CFont big;
    ASSERT_TRUE(big.CreateFontIndirect(&logFont));

    CDC dc;
    // The context comes from GetDC and has to go back through ReleaseDC, so it is detached at the
    // end before the object's destructor can get hold of it.
    dc.Attach(::GetDC(nullptr));
    const SIZE before = dc.GetTextExtent("Жук");
    HGDIOBJ previous = dc.SelectObject(&big);
    EXPECT_EQ(big.m_hObject, ::GetCurrentObject(dc, OBJ_FONT));
    const SIZE measured = dc.GetTextExtent("Жук");
    SIZE wide = {};
    ::GetTextExtentPoint32W(dc, L"Жук", 3, &wide);
    EXPECT_EQ(wide.cx, measured.cx);
    EXPECT_EQ(wide.cy, measured.cy);
    EXPECT_GT(measured.cy, before.cy);
    // The explicit count limits the measuring to the first three of six characters, which leaves
    // the same "Жук".
    EXPECT_EQ(dc.GetTextExtent("Жук").cx, dc.GetTextExtent("Жукабв", 3).cx);
    // `big` deletes its font at the end of the test, and a font must not be deleted while it is
    // selected into a context.
    dc.SelectObject(previous);
    EXPECT_EQ(previous, ::GetCurrentObject(dc, OBJ_FONT));

    // The setter returns the colour it replaces, and a fresh context starts with black text.
    EXPECT_EQ(static_cast<COLORREF>(RGB(0, 0, 0)), dc.SetTextColor(RGB(1, 2, 3)));
    EXPECT_EQ(RGB(1, 2, 3), ::GetTextColor(dc));
    dc.SetBkMode(TRANSPARENT);
    EXPECT_EQ(TRANSPARENT, ::GetBkMode(dc));
    ::ReleaseDC(nullptr, dc.Detach());
    EXPECT_EQ(nullptr, dc.m_hDC);
}

TEST(DeviceContext, DrawIconDrawsIntoTheContext) {
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    // Made from the screen context on purpose: a new memory context holds a monochrome bitmap of
    // one pixel, and a bitmap compatible with that would have no colours.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 48, 48);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ oldBitmap = ::SelectObject(memory, bitmap);
    CDC dc;
    dc.Attach(memory);
    dc.FillSolidRect(0, 0, 48, 48, RGB(255, 255, 255));
    EXPECT_EQ(RGB(255, 255, 255), ::GetPixel(memory, 20, 20));
    ASSERT_TRUE(dc.DrawIcon(8, 8, ::LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION))));
    int changed = 0;
    // Scans the square where the icon was drawn. For icons of 32 by 32 that is 8 to 39 in both
    // directions, within the 48 pixels of the bitmap.
    for (int y = 8; y < 8 + ::GetSystemMetrics(SM_CYICON); ++y) {
        for (int x = 8; x < 8 + ::GetSystemMetrics(SM_CXICON); ++x) {
            if (::GetPixel(memory, x, y) != RGB(255, 255, 255)) ++changed;
        }
    }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(RGB(255, 255, 255), ::GetPixel(memory, 2, 2));  // outside the icon
    // Gives the context back to the test, which must take the bitmap out of it before deleting the
    // two.
    dc.Detach();
    ::SelectObject(memory, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
}

}  // namespace
