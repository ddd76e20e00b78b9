// Every dialog of the real program at the display's scaling (the test command runs this program
// in prefixes at 96, 144 and 192 DPI): each caption whole in its control, measured with the
// dialog's font; no two controls overlapping that the template keeps apart; everything inside the
// window, and the window inside the work area. The code table's headings and codes and the About
// window's help lines whole.
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "LayoutCheck.h"
#include "app/MainWindowControls.h"
#include "framework/Cp1251.h"
#include "gui/support/Language.h"
#include "gui/support/Program.h"
#include "gui/support/ProgramWindows.h"
#include "gui/support/RemoteList.h"
#include "res/resource.h"

namespace {

using guitest::ClickControl;
using guitest::Program;
using guitest::SysCommand;
using guitest::WindowOpening;
using scaling::DialogFont;

constexpr wchar_t kAboutCaption[] = L"О проекте Trelvik";

void ExpectWhole(HWND dialog, int templateId, const std::vector<int>& values = {}) {
    ASSERT_TRUE(dialog);
    SCOPED_TRACE(testing::Message() << "at " << scaling::ScreenDpi() << " DPI");
    const DialogFont font;
    for (const std::string& fault : scaling::CutTexts(dialog, font, values)) ADD_FAILURE() << "cut: " << fault;
    for (const std::string& fault : scaling::NewOverlaps(dialog, templateId)) ADD_FAILURE() << "overlap: " << fault;
    for (const std::string& fault : scaling::OutOfReach(dialog)) ADD_FAILURE() << "out of reach: " << fault;
}

void Close(HWND dialog) {
    ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(guitest::WaitForWindowGone(dialog));
}

// The environment of the test command names the scaling each run is meant to have: a prefix that
// did not take its LogPixels would otherwise pass every test at 96 DPI.
TEST(Scaling, TheDisplayHasTheScalingOfThisRun) {
    const char* expected = std::getenv("TRELVIK_TEST_DPI");
    if (!expected) GTEST_SKIP() << "TRELVIK_TEST_DPI not set: run at whatever scaling the prefix has";
    EXPECT_EQ(std::atoi(expected), scaling::ScreenDpi());
}

TEST(Scaling, MainWindow) {
    Program program;
    program.WriteSettings("[Main]\r\nHelp=1\r\nB0=64\r\n");
    ASSERT_TRUE(program.Start());
    std::vector<int> values(std::begin(kBinButtonIds), std::end(kBinButtonIds));
    ExpectWhole(program.Window(), IDD_TRELVIK_DIALOG, values);
    scaling::SaveScreenshot(program.Window(), "main");
}

class ScalingDialog : public testing::TestWithParam<WindowOpening> {};

TEST_P(ScalingDialog, EveryTextWholeAndTheWindowOnTheScreen) {
    const WindowOpening& o = GetParam();
    Program program;
    program.WriteSettings("[Main]\r\nHelp=1\r\n" + o.settings);
    ASSERT_TRUE(program.Start());
    o.open(program);
    HWND dialog = program.WaitForDialog(o.caption(guitest::kRussian).c_str());
    ASSERT_TRUE(dialog);
    // Laid out in its initialisation: by the time it shows, it is in its final place.
    ExpectWhole(dialog, o.templateId);
    scaling::SaveScreenshot(dialog, o.name);
    Close(dialog);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ScalingDialog, testing::ValuesIn(guitest::kProgramWindows),
                         [](const testing::TestParamInfo<WindowOpening>& info) {
                             return std::string(info.param.name);
                         });

// The same windows started in English: their English texts are whole too. (The history window's
// English texts are its own.)
class ScalingDialogInEnglish : public testing::TestWithParam<WindowOpening> {};

TEST_P(ScalingDialogInEnglish, EveryTextWholeAndTheWindowOnTheScreen) {
    const WindowOpening& o = GetParam();
    Program program;
    program.WriteSettings(std::string(guitest::kEnglishSettings) + "Help=1\r\n" + o.settings);
    ASSERT_TRUE(program.Start());
    o.open(program);
    HWND dialog = program.WaitForDialog(o.caption(guitest::kEnglish).c_str());
    ASSERT_TRUE(dialog);
    ExpectWhole(dialog, o.templateId);
    scaling::SaveScreenshot(dialog, std::string(o.name) + "-english");
    Close(dialog);
}

std::vector<WindowOpening> WindowsWithEnglishTexts() {
    std::vector<WindowOpening> windows;
    for (const WindowOpening& o : guitest::kProgramWindows) {
        if (o.templateId != IDD_HISTORY) windows.push_back(o);
    }
    return windows;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ScalingDialogInEnglish, testing::ValuesIn(WindowsWithEnglishTexts()),
                         [](const testing::TestParamInfo<WindowOpening>& info) {
                             return std::string(info.param.name);
                         });

// The columns are 40 pixels at 96 DPI and scale with the display: each heading (the codes' in
// either language) and the codes of rows 0, 100 and 255 fit their column with the list's own
// padding around the text.
TEST(Scaling, CodeTableHeadingsAndCodesWhole) {
    Program program;
    ASSERT_TRUE(program.Start());
    SysCommand(program, IDM_KEYCODE);
    HWND table = program.WaitForDialog(L"");
    ASSERT_TRUE(table);
    HWND list = ::GetDlgItem(table, IDC_KEYCODE_LIST);
    ASSERT_TRUE(list);
    const DialogFont font;
    const wchar_t* const columns[3][4] = {
        {L"Код", L"0", L"100", L"255"},
        {L"Hex", L"0", L"64", L"ff"},
        {L"Chr", L"", L"d", L"я"},
    };
    const std::wstring english = guitest::ProgramText(IDS_KEYCODE_CODE_HEADING, guitest::kEnglish);
    EXPECT_LE(font.Extent(english).cx + scaling::Scaled(12), ::SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0))
        << "\"" << FromUtf16(english).GetString() << "\"";
    int total = 0;
    for (int column = 0; column < 3; ++column) {
        const int width = static_cast<int>(::SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0));
        EXPECT_EQ(scaling::Scaled(40), width) << "column " << column;
        total += width;
        for (const wchar_t* text : columns[column]) {
            EXPECT_LE(font.Extent(text).cx + scaling::Scaled(12), width) << "\"" << FromUtf16(text).GetString() << "\"";
        }
    }
    RECT client;
    ::GetClientRect(list, &client);
    EXPECT_LE(total, client.right) << "the three columns lie side by side in the list";
    Close(table);
}

// The columns scale with the window's font: each heading, and the values of a step at width 64
// (the longest a row has), fit their column with the list's own padding around the text.
TEST(Scaling, HistoryHeadingsAndWidestValuesWhole) {
    Program program;
    program.WriteSettings("[Main]\r\nHelp=1\r\nB0=64\r\n");
    ASSERT_TRUE(program.Start());
    ClickControl(program, kHexEditIds[0]);
    ASSERT_TRUE(program.WaitForFocus(kHexEditIds[0]));
    guitest::PressKey(VK_END);
    for (int i = 0; i < 4; ++i) guitest::PressKey(VK_BACK);
    guitest::TypeText(L"FFFFFFFFFFFFFFFF");
    guitest::PressKey(VK_TAB);
    ASSERT_TRUE(program.WaitForText(kDecEditIds[0], L"18446744073709551615"));
    SysCommand(program, IDM_HISTORY);
    HWND history = program.WaitForDialog(L"История");
    ASSERT_TRUE(history);
    guitest::RemoteList list(::GetDlgItem(history, IDC_HISTORY_LIST));
    ASSERT_TRUE(guitest::WaitUntil([&] { return list.Count() == 1; }));
    const DialogFont font;
    const wchar_t* const headings[] = {L"№", L"Шаг", L"Строки", L"До", L"После"};
    const std::wstring line[] = {L"» 1", L"Строка 1: HEX", L"1", L"0x0000000000000000 (0)", L"0xFFFFFFFFFFFFFFFF"};
    ASSERT_EQ(line[3], list.Text(0, 3));
    ASSERT_EQ(line[4], list.Text(0, 4));
    int total = 0;
    for (int column = 0; column < 5; ++column) {
        const int width = static_cast<int>(::SendMessageW(list.Handle(), LVM_GETCOLUMNWIDTH, column, 0));
        total += width;
        for (const std::wstring& text : {std::wstring(headings[column]), line[column]}) {
            EXPECT_LE(font.Extent(text).cx + scaling::Scaled(12), width) << "\"" << FromUtf16(text).GetString() << "\"";
        }
    }
    RECT client;
    ::GetClientRect(list.Handle(), &client);
    EXPECT_LE(total, client.right) << "the five columns lie side by side in the list";
    scaling::SaveScreenshot(history, "history-line");
    Close(history);
}

// "E-mail:" and every help line read whole: a line either fits the box, or the box scrolls sideways.
void ExpectAboutMailAndHelpLinesWhole(LANGID language) {
    Program program;
    if (language == guitest::kEnglish) program.WriteSettings(std::string(guitest::kEnglishSettings) + "Help=1\r\n");
    ASSERT_TRUE(program.Start());
    SysCommand(program, IDM_ABOUTBOX);
    HWND about = program.WaitForDialog(language == guitest::kEnglish ? guitest::ProgramText(IDS_ABOUT_CAPTION, language)
                                                                     : kAboutCaption);
    ASSERT_TRUE(about);
    const DialogFont font;
    bool mailSeen = false;
    for (HWND child = ::GetWindow(about, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (guitest::SentText(child) != L"E-mail:") continue;
        mailSeen = true;
        RECT client;
        ::GetClientRect(child, &client);
        EXPECT_LE(font.Extent(L"E-mail:").cx, client.right);
    }
    EXPECT_TRUE(mailSeen);

    HWND help = ::GetDlgItem(about, IDC_ABOUT_HELP);
    ASSERT_TRUE(help);
    const bool scrollsSideways = (::GetWindowLongW(help, GWL_STYLE) & WS_HSCROLL) != 0;
    const DWORD margins = static_cast<DWORD>(::SendMessageW(help, EM_GETMARGINS, 0, 0));
    RECT client;
    ::GetClientRect(help, &client);
    const int room = client.right - LOWORD(margins) - HIWORD(margins);
    const std::wstring text = guitest::SentText(help);
    int lines = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(L"\r\n", start);
        if (end == std::wstring::npos) end = text.size();
        const std::wstring line = text.substr(start, end - start);
        ++lines;
        if (!scrollsSideways) {
            EXPECT_LE(font.Extent(line).cx, room) << "help line " << lines << " is cut";
        }
        start = end + 2;
    }
    EXPECT_EQ(17, lines);
    Close(about);
}

TEST(Scaling, AboutMailAndHelpLinesWhole) {
    ExpectAboutMailAndHelpLinesWhole(guitest::kRussian);
}

TEST(Scaling, AboutMailAndHelpLinesWholeInEnglish) {
    ExpectAboutMailAndHelpLinesWhole(guitest::kEnglish);
}

}  // namespace
