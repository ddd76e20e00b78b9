// CHyperLink in a dialog: fitted to its text by alignment, the tooltip with its target, the
// colours read back from the screen (normal, hover, visited), the hand cursor, and real clicks
// that open the target through the shell or the registered browser command, or end in the
// failure box.
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "LinkHost.h"
#include "LinkHostIds.h"
#include "controls/LinkCommand.h"
#include "framework/Cp1251.h"
#include "gui/support/GuiTest.h"

namespace {

using namespace linktest;

constexpr COLORREF kNormal = RGB(0, 0, 238);
constexpr COLORREF kVisited = RGB(85, 26, 139);
constexpr COLORREF kHover = RGB(255, 0, 0);

RECT InParent(HWND control) {
    RECT rect = ScreenRect(control);
    ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

POINT CentreOf(HWND window) {
    const RECT r = ScreenRect(window);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Colours are read from the screen: wait until the control has painted what is expected.
bool ShowsColour(HWND link, COLORREF colour) {
    return guitest::WaitUntil([&] { return PixelsOf(link, colour) > 0; });
}

// The pointer is moved to `at` and kept there until the link shows `colour`.
bool ShowsColourWithPointerAt(HWND link, COLORREF colour, POINT at) {
    return guitest::MoveCursor(at) && guitest::WaitWithPointerAt(at, [&] { return PixelsOf(link, colour) > 0; });
}

TEST(HyperLink, FitsItsTextKeepingTheEdgeItsAlignmentNames) {
    struct Case {
        int id;
        int y;
        int cx;
        const wchar_t* text;
        enum { Left, Centre, Right } keep;
    };
    const Case cases[] = {
        {IDC_LINK_LEFT, 7, LINK_CX, L"www.example.com", Case::Left},
        {IDC_LINK_CENTRE, 20, LINK_CX, L"www.example.com", Case::Centre},
        {IDC_LINK_RIGHT, 33, LINK_CX, L"www.example.com", Case::Right},
        // Narrower than its text: it grows.
        {IDC_LINK_WIDE, 46, LINK_WIDE_CX, L"www.example.com/a/longer/text", Case::Left},
    };
    CLinkHost host;
    RunHost(host, [&](HWND hwnd) {
        LOGFONTW font = {};
        ASSERT_TRUE(::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(hwnd, WM_GETFONT, 0, 0)), sizeof font, &font));
        font.lfUnderline = TRUE;
        HFONT underlined = ::CreateFontIndirectW(&font);
        HDC dc = ::GetDC(hwnd);
        HGDIOBJ old = ::SelectObject(dc, underlined);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            RECT designed = {LINK_X, c.y, LINK_X + c.cx, c.y + LINK_CY};
            ::MapDialogRect(hwnd, &designed);
            SIZE text = {};
            ::GetTextExtentPoint32W(dc, c.text, static_cast<int>(wcslen(c.text)), &text);
            const RECT now = InParent(::GetDlgItem(hwnd, c.id));
            EXPECT_EQ(designed.top, now.top);
            EXPECT_EQ(text.cy, now.bottom - now.top);
            const int designedWidth = designed.right - designed.left;
            switch (c.keep) {
            case Case::Left:
                EXPECT_EQ(designed.left, now.left);
                EXPECT_EQ(text.cx, now.right - now.left);
                break;
            case Case::Right:
                EXPECT_EQ(designed.right, now.right);
                EXPECT_EQ(text.cx, now.right - now.left);
                break;
            case Case::Centre: {
                // Each side moves in by half the difference, rounded toward zero.
                const int side = (designedWidth - text.cx) / 2;
                EXPECT_EQ(designed.left + side, now.left);
                EXPECT_EQ(designed.right - side, now.right);
                break;
            }
            }
            if (c.cx == LINK_WIDE_CX) {
                EXPECT_GT(now.right - now.left, designedWidth);
            }
        }
        ::SelectObject(dc, old);
        ::ReleaseDC(hwnd, dc);
        ::DeleteObject(underlined);
    });
}

// A link never given a target opens (and shows in its tooltip) its own text; a target set later
// changes the tooltip and leaves the text shown. Hovering shows the tooltip.
TEST(HyperLink, TooltipShowsTheTarget) {
    CLinkHost host;
    RunHost(host, [&](HWND hwnd) {
        HWND left = ::GetDlgItem(hwnd, IDC_LINK_LEFT);
        HWND right = ::GetDlgItem(hwnd, IDC_LINK_RIGHT);
        EXPECT_EQ(L"www.example.com", TooltipText(left));
        EXPECT_EQ(ToUtf16(kRightTarget), TooltipText(right));
        EXPECT_EQ(L"www.example.com", guitest::TextW(right));

        ASSERT_TRUE(guitest::MoveCursor(Elsewhere()));
        guitest::Pump(200);
        ASSERT_TRUE(guitest::MoveCursor(CentreOf(right)));
        POINT nudge = CentreOf(right);
        ++nudge.x;
        ASSERT_TRUE(guitest::MoveCursor(nudge));
        HWND tip = nullptr;
        ASSERT_TRUE(guitest::WaitUntil([&] { return (tip = VisibleTooltip()) != nullptr; }))
            << "no tooltip appeared over the link";
        EXPECT_EQ(ToUtf16(kRightTarget), TooltipTextOf(tip, right));
        ASSERT_TRUE(guitest::MoveCursor(Elsewhere()));
    });
}

TEST(HyperLink, HoverTurnsItRedAndUnderlinedUntilThePointerLeaves) {
    CLinkHost host;
    RunHost(host, [&](HWND hwnd) {
        HWND link = ::GetDlgItem(hwnd, IDC_LINK_LEFT);
        ASSERT_TRUE(ShowsColourWithPointerAt(link, kNormal, Elsewhere()));
        EXPECT_EQ(0, PixelsOf(link, kHover));
        EXPECT_FALSE(Underlined(link));

        ASSERT_TRUE(ShowsColourWithPointerAt(link, kHover, CentreOf(link)));
        EXPECT_TRUE(Underlined(link));
        EXPECT_EQ(0, PixelsOf(link, kNormal));

        ASSERT_TRUE(ShowsColourWithPointerAt(link, kNormal, Elsewhere()));
        EXPECT_TRUE(guitest::WaitUntil([&] { return !Underlined(link); }));
        EXPECT_EQ(0, PixelsOf(link, kHover));
    });
}

// The link always has a hand to set: the system's help viewer's or, where the viewer has none
// (Wine's), the system's own (LinkCursorTest compares the pointer's image).
TEST(HyperLink, AnswersTheCursorRequestWithAHand) {
    CLinkHost host;
    RunHost(host, [&](HWND hwnd) {
        HWND link = ::GetDlgItem(hwnd, IDC_LINK_LEFT);
        const LRESULT answered =
            ::SendMessageW(link, WM_SETCURSOR, reinterpret_cast<WPARAM>(link), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(TRUE, answered);
    });
}

std::string TempFile(const char* name) {
    char folder[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + name;
}

bool FileExists(const std::string& path) {
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A target the shell cannot open and no browser command registered: a beep and the box, owned
// by the window the user is in, which is disabled meanwhile; the link does not count as visited.
TEST(HyperLink, ClickThatFailsShowsTheFailureBox) {
    const std::wstring target = L"trelvik-test-nowhere:nothing";
    ClassesValue htm(L".htm", L"Trelvik.Test.NoCommand");
    const int code = static_cast<int>(
        reinterpret_cast<INT_PTR>(::ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOW)));
    ASSERT_LE(code, 32) << "the shell opens the test target";

    CLinkHost host;
    RunHost(host, [&](HWND hwnd) {
        const CString target1251 = FromUtf16(target);
        ::SendMessageW(hwnd, kSetClickTarget, 0, reinterpret_cast<LPARAM>(target1251.GetString()));
        HWND link = ::GetDlgItem(hwnd, IDC_LINK_CLICK);
        ASSERT_TRUE(guitest::Click(link));
        HWND box = guitest::WaitForDialog(ToUtf16(AfxGetAppName()).c_str());
        ASSERT_TRUE(box);
        EXPECT_EQ(ToUtf16(LinkOpenErrorMessage(code).c_str()), MessageBoxText(box));
        EXPECT_EQ(hwnd, ::GetWindow(box, GW_OWNER));
        EXPECT_FALSE(::IsWindowEnabled(hwnd));
        ASSERT_TRUE(guitest::AnswerMessageBox(box, IDOK));
        ASSERT_TRUE(ShowsColourWithPointerAt(link, kNormal, Elsewhere()));
        EXPECT_EQ(0, PixelsOf(link, kVisited));
    });
}

// The shell cannot open the target (a file that does not exist yet): the command registered for
// ".htm" runs, cut at its placeholder, with the target appended. Here that command makes the
// file; what followed the placeholder would delete it again. A success shows the visited colour
// at once, a later failure clears it.
TEST(HyperLink, ShellFailsThenTheRegisteredBrowserCommandOpensTheTarget) {
    const std::string target = TempFile("trelvik-link-opened.txt");
    ::DeleteFileA(target.c_str());
    wchar_t system[MAX_PATH] = {};
    ::GetSystemDirectoryW(system, MAX_PATH);
    const std::wstring command = L"\"" + std::wstring(system) + L"\\cmd.exe\" /c type nul > \"%1\" & del \"%1\"";
    ClassesValue htm(L".htm", L"Trelvik.Test.Browser");
    ClassesValue open(L"Trelvik.Test.Browser\\shell\\open\\command", command);

    CLinkHost host;
    RunHost(host, [&](HWND hwnd) {
        ::SendMessageW(hwnd, kSetClickTarget, 0, reinterpret_cast<LPARAM>(target.c_str()));
        HWND link = ::GetDlgItem(hwnd, IDC_LINK_CLICK);
        ASSERT_TRUE(guitest::Click(link));
        EXPECT_TRUE(guitest::WaitUntil([&] { return FileExists(target); })) << "the command did not run";
        // The "del" after the placeholder would follow the "type" in the same command at once: a
        // second and a half covers a busy machine.
        guitest::Pump(1500);
        EXPECT_TRUE(FileExists(target)) << "the part after the placeholder ran too";
        const std::wstring boxCaption = ToUtf16(AfxGetAppName());
        EXPECT_FALSE(guitest::WaitForWindow([&](HWND w) { return guitest::TextW(w) == boxCaption; }, 300))
            << "a failure box came up";
        // The pointer is still over it: the visited colour all the same; the next move over it
        // makes it red again.
        ASSERT_TRUE(ShowsColour(link, kVisited));
        POINT nudge = CentreOf(link);
        ++nudge.x;
        ASSERT_TRUE(ShowsColourWithPointerAt(link, kHover, nudge));
        ASSERT_TRUE(ShowsColourWithPointerAt(link, kVisited, Elsewhere()));
        EXPECT_EQ(0, PixelsOf(link, kNormal));

        // A failing target now: no browser command, the box, and the normal colour again.
        {
            ClassesValue none(L".htm", L"Trelvik.Test.NoCommand");
            ::SendMessageW(hwnd, kSetClickTarget, 0, reinterpret_cast<LPARAM>("trelvik-test-nowhere:nothing"));
            guitest::Pump(::GetDoubleClickTime() + 50);
            ASSERT_TRUE(guitest::Click(link));
            HWND box = guitest::WaitForDialog(ToUtf16(AfxGetAppName()).c_str());
            ASSERT_TRUE(box);
            ASSERT_TRUE(guitest::AnswerMessageBox(box, IDOK));
        }
        ASSERT_TRUE(ShowsColourWithPointerAt(link, kNormal, Elsewhere()));
        EXPECT_EQ(0, PixelsOf(link, kVisited));
    });
    ::DeleteFileA(target.c_str());
}

// A target too long for the command buffer ends the fallback with the shell's code, reported in
// the box, instead of running a cut-off command or writing past the buffer.
TEST(HyperLink, TargetTooLongForTheCommandLineEndsInTheBox) {
    const std::string target = TempFile("") + std::string(600, 'x') + ".txt";
    const std::string marker = TempFile("trelvik-link-ran.txt");
    ::DeleteFileA(marker.c_str());
    wchar_t system[MAX_PATH] = {};
    ::GetSystemDirectoryW(system, MAX_PATH);
    const std::wstring command =
        L"\"" + std::wstring(system) + L"\\cmd.exe\" /c type nul > " + ToUtf16(marker.c_str()) + L" & rem \"%1\"";
    ClassesValue htm(L".htm", L"Trelvik.Test.Browser");
    ClassesValue open(L"Trelvik.Test.Browser\\shell\\open\\command", command);
    const int code = static_cast<int>(
        reinterpret_cast<INT_PTR>(::ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOW)));
    ASSERT_LE(code, 32);

    CLinkHost host;
    RunHost(host, [&](HWND hwnd) {
        ::SendMessageW(hwnd, kSetClickTarget, 0, reinterpret_cast<LPARAM>(target.c_str()));
        HWND link = ::GetDlgItem(hwnd, IDC_LINK_CLICK);
        ASSERT_TRUE(guitest::Click(link));
        HWND box = guitest::WaitForDialog(ToUtf16(AfxGetAppName()).c_str());
        ASSERT_TRUE(box);
        EXPECT_EQ(ToUtf16(LinkOpenErrorMessage(code).c_str()), MessageBoxText(box));
        ASSERT_TRUE(guitest::AnswerMessageBox(box, IDOK));
    });
    // A command would have been started before the box came up; starting cmd.exe and writing the
    // marker takes well under this even on a busy machine.
    guitest::Pump(3000);
    EXPECT_FALSE(FileExists(marker)) << "a command ran";
    ::DeleteFileA(marker.c_str());
}

}  // namespace
