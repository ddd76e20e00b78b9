// CAboutDlg opened over a main window (the host): focus and closing, F1 inside it, the links'
// targets, and a real click on the site link through Wine's shell.
#include <gtest/gtest.h>
#include <string>

#include "LinkHost.h"
#include "LinkTargets.h"
#include "framework/Cp1251.h"
#include "gui/support/GuiTest.h"
#include "res/resource.h"

namespace {

using namespace linktest;

constexpr wchar_t kAboutCaption[] = L"О проекте Trelvik";
constexpr COLORREF kNormal = RGB(0, 0, 238);
constexpr COLORREF kVisited = RGB(85, 26, 139);

HWND OpenAbout(HWND host) {
    ::PostMessageW(host, kOpenAbout, 0, 0);
    return guitest::WaitForDialog(kAboutCaption);
}

int CountAbout() {
    int count = 0;
    guitest::WaitForWindow(
        [&](HWND w) {
            wchar_t name[16] = {};
            ::GetClassNameW(w, name, 16);
            if (std::wstring(name) == L"#32770" && guitest::TextW(w) == kAboutCaption) ++count;
            return false;
        },
        0);
    return count;
}

TEST(AboutDialog, OkHasTheFocusF1DoesNothingOkEnterEscClose) {
    enum Way { ClickOk, Enter, Escape };
    struct Case {
        Way way;
        INT_PTR result;
    };
    const Case cases[] = {{ClickOk, IDOK}, {Enter, IDOK}, {Escape, IDCANCEL}};
    CLinkHost host;
    RunHost(host, [&](HWND hwnd) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.way);
            host.lastResult = 0;
            HWND about = OpenAbout(hwnd);
            ASSERT_TRUE(about);
            EXPECT_EQ(hwnd, ::GetWindow(about, GW_OWNER));
            EXPECT_FALSE(::IsWindowEnabled(hwnd));
            ASSERT_TRUE(guitest::WaitUntil([&] { return guitest::FocusedWindow(about) == ::GetDlgItem(about, IDOK); }));

            guitest::PressKey(VK_F1);
            // The key is handled by now; a second copy on its way would have disabled this one.
            guitest::WaitForUiIdle();
            EXPECT_EQ(0, host.helpCount.load());
            EXPECT_EQ(1, CountAbout());
            EXPECT_TRUE(::IsWindowEnabled(about));

            switch (c.way) {
            case ClickOk: guitest::Click(::GetDlgItem(about, IDOK)); break;
            case Enter: guitest::PressKey(VK_RETURN); break;
            case Escape: guitest::PressKey(VK_ESCAPE); break;
            }
            ASSERT_TRUE(guitest::WaitForWindowGone(about));
            guitest::WaitUntil([&] { return host.lastResult.load() == c.result; });
            EXPECT_EQ(c.result, host.lastResult.load());
            EXPECT_TRUE(::IsWindowEnabled(hwnd));
        }
    });
}

TEST(AboutDialog, LinksShowTheAddressesAndTargetTheBuildSettings) {
    CLinkHost host;
    RunHost(host, [&](HWND hwnd) {
        HWND about = OpenAbout(hwnd);
        ASSERT_TRUE(about);
        HWND site = ::GetDlgItem(about, IDC_ABOUT_SITE);
        HWND mail = ::GetDlgItem(about, IDC_ABOUT_MAIL);
        EXPECT_EQ(L"" TRELVIK_SITE_TEXT, guitest::TextW(site));
        EXPECT_EQ(L"" TRELVIK_MAIL, guitest::TextW(mail));
        EXPECT_EQ(L"" TRELVIK_SITE_URL, TooltipText(site));
        EXPECT_EQ(L"mailto:" TRELVIK_MAIL L"?Subject=Trelvik", TooltipText(mail));
        ASSERT_TRUE(guitest::MoveCursor(Elsewhere()));
        EXPECT_TRUE(guitest::WaitWithPointerAt(
            Elsewhere(), [&] { return PixelsOf(site, kNormal) > 0 && PixelsOf(mail, kNormal) > 0; }));
        ::PostMessageW(about, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(guitest::WaitForWindowGone(about));
    });
}

// Wine's shell hands the web address to its browser launcher; whether that finds a browser or
// not, the click returns: the link shows the visited colour, or the failure box (owned by the
// About window) comes up and is answered, and the window goes on answering messages.
TEST(AboutDialog, ClickOnTheSiteLinkOpensItThroughTheShellWithoutBlocking) {
    ClassesValue htm(L".htm", L"Trelvik.Test.NoCommand");  // a failing shell must not start a browser
    const std::wstring boxCaption = ToUtf16(AfxGetAppName());
    CLinkHost host;
    RunHost(host, [&](HWND hwnd) {
        HWND about = OpenAbout(hwnd);
        ASSERT_TRUE(about);
        HWND site = ::GetDlgItem(about, IDC_ABOUT_SITE);
        ASSERT_TRUE(guitest::Click(site));
        HWND box = nullptr;
        ASSERT_TRUE(guitest::WaitUntil(
            [&] {
                box = guitest::WaitForWindow([&](HWND w) { return guitest::TextW(w) == boxCaption; }, 0);
                return box || PixelsOf(site, kVisited) > 0;
            },
            8000))
            << "the click neither opened the link nor reported a failure";
        if (box) {
            EXPECT_EQ(about, ::GetWindow(box, GW_OWNER));
            ASSERT_TRUE(guitest::AnswerMessageBox(box, IDOK));
        }
        DWORD_PTR ignored = 0;
        EXPECT_TRUE(::SendMessageTimeoutW(about, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &ignored));
        ::PostMessageW(about, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(guitest::WaitForWindowGone(about));
    });
}

// With the web scheme's command broken and no browser for ".htm", the failure box belongs to the
// About window, the window the user is in; it and the main window take no input meanwhile.
TEST(AboutDialog, FailureBoxBelongsToTheAboutWindow) {
    ClassesValue htm(L".htm", L"Trelvik.Test.NoCommand");
    std::wstring scheme = L"" TRELVIK_SITE_URL;
    scheme = scheme.substr(0, scheme.find(L':'));
    ClassesValue web(scheme + L"\\shell\\open\\command", L"\"C:\\trelvik-test-nowhere\\nobrowser.exe\" \"%1\"");
    const std::wstring boxCaption = ToUtf16(AfxGetAppName());
    CLinkHost host;
    RunHost(host, [&](HWND hwnd) {
        HWND about = OpenAbout(hwnd);
        ASSERT_TRUE(about);
        ASSERT_TRUE(guitest::Click(::GetDlgItem(about, IDC_ABOUT_SITE)));
        HWND box = guitest::WaitForDialog(boxCaption.c_str(), 8000);
        ASSERT_TRUE(box);
        EXPECT_EQ(0u, MessageBoxText(box).find(L"Unable to open hyperlink:\n\n"));
        EXPECT_EQ(about, ::GetWindow(box, GW_OWNER));
        EXPECT_FALSE(::IsWindowEnabled(about));
        EXPECT_FALSE(::IsWindowEnabled(hwnd));
        ASSERT_TRUE(guitest::AnswerMessageBox(box, IDOK));
        EXPECT_TRUE(guitest::WaitUntil([&] { return ::IsWindowEnabled(about) != FALSE; }));
        ::PostMessageW(about, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(guitest::WaitForWindowGone(about));
    });
}

}  // namespace
