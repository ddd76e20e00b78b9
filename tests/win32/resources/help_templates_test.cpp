// The templates of the character code table and of the About window as compiled into the
// program: frame, caption, font, and every control in tab order.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "LinkTargets.h"
#include "res/resource.h"
#include "win32/resources/DialogTemplate.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kText = kChild | SS_LEFT;

TEST(CodeTableTemplate, NoCaptionAListAndOneButtonThatCancels) {
    DialogTemplate t = LoadDialogTemplate(IDD_KEYCODE);
    ASSERT_TRUE(t.found);
    EXPECT_EQ(115, t.cx);
    EXPECT_EQ(180, t.cy);
    EXPECT_EQ(L"MS Shell Dlg", t.fontName);
    EXPECT_EQ(8, t.pointSize);
    EXPECT_EQ(static_cast<DWORD>(DS_SETFONT | DS_MODALFRAME | WS_POPUP), t.style);
    const std::vector<ExpectedControl> items = {
        {IDC_KEYCODE_LIST, L"SYSLISTVIEW32", 7, 7, 101, 146, L"",
         kChild | LVS_REPORT | LVS_OWNERDATA | WS_BORDER | WS_TABSTOP, 0},
        {IDCANCEL, L"BUTTON", 34, 159, 50, 14, L"ОК", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
    };
    ExpectControls(t, items);
}

TEST(AboutTemplate, FrameCaptionAndEveryControlInTabOrder) {
    DialogTemplate t = LoadDialogTemplate(IDD_ABOUTBOX);
    ASSERT_TRUE(t.found);
    EXPECT_EQ(337, t.cx);
    EXPECT_EQ(236, t.cy);
    EXPECT_EQ(L"О проекте Trelvik", t.caption);
    EXPECT_EQ(L"MS Shell Dlg", t.fontName);
    EXPECT_EQ(8, t.pointSize);
    EXPECT_EQ(static_cast<DWORD>(DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU), t.style);
    const std::vector<ExpectedControl> items = {
        {IDOK, L"BUTTON", 144, 215, 50, 14, L"OK", kChild | BS_PUSHBUTTON | WS_TABSTOP, 0},
        {IDC_ABOUT_ICON, L"STATIC", 14, 14, 21, 20, L"", kChild | SS_ICON, 0},
        {IDC_ABOUT_VERSION, L"STATIC", 42, 14, 114, 8, L"Trelvik, версия 1.2", kText | SS_NOPREFIX, 0},
        {IDC_ABOUT_PRODUCT, L"STATIC", 42, 26, 114, 8, L"Trelvik: калькулятор битов", kText, 0},
        {IDC_STATIC, L"STATIC", 42, 37, 111, 8, L"Trelvik, 2026", kText, 0},
        {IDC_ABOUT_SITE_LABEL, L"STATIC", 42, 47, 20, 8, L"Сайт:", kText, 0},
        {IDC_ABOUT_SITE, L"STATIC", 67, 47, 75, 8, L"" TRELVIK_SITE_TEXT, kText | WS_TABSTOP, 0},
        {IDC_STATIC, L"STATIC", 159, 47, 22, 8, L"E-mail:", kText, 0},
        {IDC_ABOUT_MAIL, L"STATIC", 183, 47, 60, 8, L"" TRELVIK_MAIL, kText | WS_TABSTOP, 0},
        {IDC_ABOUT_HELP, L"EDIT", 7, 62, 323, 149, L"",
         kChild | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP,
         WS_EX_STATICEDGE},
    };
    ExpectControls(t, items);
    EXPECT_EQ(IDR_MAINFRAME, t.items[1].textOrdinal);
}

// The shown addresses come from the link targets of the build: the site without scheme and
// path, the mail address without "mailto:".
TEST(AboutTemplate, LinkTextsAreTheBareAddresses) {
    const std::string site = TRELVIK_SITE_URL;
    EXPECT_NE(std::string::npos, site.find(TRELVIK_SITE_TEXT));
    EXPECT_EQ(std::string::npos, std::string(TRELVIK_SITE_TEXT).find('/'));
    EXPECT_EQ(std::string::npos, std::string(TRELVIK_SITE_TEXT).find(':'));
    EXPECT_EQ(std::string::npos, std::string(TRELVIK_MAIL).find("mailto:"));
}

}  // namespace
