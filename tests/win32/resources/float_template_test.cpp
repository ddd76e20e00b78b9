// The floating-point view's template as compiled into the program: frame, font, and every control
// in tab order with its ID, class, rectangle, text and style bits; no ID twice.
#include <windows.h>

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "res/resource.h"
#include "win32/resources/DialogTemplate.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kLabel = kChild | SS_LEFT;
constexpr DWORD kValue = kChild | SS_LEFT | SS_NOPREFIX;

TEST(FloatViewTemplate, FrameAndEveryControlInTabOrder) {
    DialogTemplate t = LoadDialogTemplate(IDD_FLOAT_VIEW);
    ASSERT_TRUE(t.found);
    EXPECT_EQ(250, t.cx);
    EXPECT_EQ(196, t.cy);
    // The caption names the format and is set at opening.
    EXPECT_EQ(L"", t.caption);
    EXPECT_EQ(L"MS Shell Dlg", t.fontName);
    EXPECT_EQ(8, t.pointSize);
    EXPECT_EQ(0u, t.exStyle);
    EXPECT_EQ(static_cast<DWORD>(DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU), t.style);
    const std::vector<ExpectedControl> items = {
        {IDC_FLOAT_SIGN_LABEL, L"STATIC", 7, 9, 76, 8, L"Знак:", kLabel},
        {IDC_FLOAT_SIGN, L"STATIC", 86, 9, 157, 8, L"", kValue},
        {IDC_FLOAT_EXPONENT_LABEL, L"STATIC", 7, 21, 76, 8, L"Порядок:", kLabel},
        {IDC_FLOAT_EXPONENT, L"STATIC", 86, 21, 157, 8, L"", kValue},
        {IDC_FLOAT_FRACTION_LABEL, L"STATIC", 7, 33, 76, 8, L"Дробная часть:", kLabel},
        {IDC_FLOAT_FRACTION, L"STATIC", 86, 33, 157, 8, L"", kValue},
        {IDC_FLOAT_KIND_LABEL, L"STATIC", 7, 45, 76, 8, L"Вид:", kLabel},
        {IDC_FLOAT_KIND, L"STATIC", 86, 45, 157, 8, L"", kValue},
        {IDC_FLOAT_SHORTEST_LABEL, L"STATIC", 7, 59, 76, 8, L"Кратчайшая запись:", kLabel},
        {IDC_FLOAT_SHORTEST, L"EDIT", 86, 57, 157, 12, L"",
         kChild | ES_LEFT | ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP},
        {IDC_FLOAT_EXACT_LABEL, L"STATIC", 7, 75, 76, 8, L"Точное значение:", kLabel},
        {IDC_FLOAT_EXACT, L"EDIT", 7, 86, 236, 60, L"",
         kChild | ES_LEFT | ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {IDC_FLOAT_NEW_LABEL, L"STATIC", 7, 155, 76, 8, L"Новое значение:", kLabel},
        {IDC_FLOAT_NEW_TEXT, L"EDIT", 86, 153, 157, 14, L"",
         kChild | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {IDOK, L"BUTTON", 69, 175, 50, 14, L"OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
        {IDCANCEL, L"BUTTON", 131, 175, 50, 14, L"Отмена", kChild | BS_PUSHBUTTON | WS_TABSTOP},
    };
    ExpectControls(t, items);
    std::set<int> ids;
    for (const TemplateItem& item : t.items) {
        if (item.id == IDC_STATIC) continue;
        EXPECT_TRUE(ids.insert(item.id).second) << "duplicate ID " << item.id;
    }
    EXPECT_EQ(16u, ids.size());
}

}  // namespace
