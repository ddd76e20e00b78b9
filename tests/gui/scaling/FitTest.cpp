// Every dialog of the real program at the display's scaling (the test command runs this program
// in prefixes at 96, 144 and 192 DPI), in Russian and in English: each caption whole in its
// control, measured with the dialog's font; no two controls overlapping that the template keeps
// apart; everything inside the window, and the window inside the work area. The code table's and
// the history's headings and values and the About window's help lines whole; the main window's
// texts whole after the language is switched while it is open.
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

#include "LanguageRuns.h"
#include "LayoutCheck.h"
#include "app/MainWindowControls.h"
#include "framework/Cp1251.h"
#include "gui/support/Program.h"
#include "gui/support/ProgramWindows.h"
#include "gui/support/RemoteList.h"
#include "res/resource.h"

namespace {

using guitest::ClickControl;
using guitest::Program;
using guitest::SysCommand;
using scaling::DialogFont;
using scaling::LanguageRun;

using scaling::ExpectWhole;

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

class ScalingMainWindow : public testing::TestWithParam<LanguageRun> {};

const std::vector<int> kBinValues(std::begin(kBinButtonIds), std::end(kBinButtonIds));

TEST_P(ScalingMainWindow, EveryTextWholeAndTheWindowOnTheScreen) {
    Program program;
    program.WriteSettings(scaling::SettingsIn(GetParam(), "Help=1\r\nB0=64\r\n"));
    ASSERT_TRUE(program.Start());
    ExpectWhole(program.Window(), IDD_TRELVIK_DIALOG, kBinValues);
    scaling::SaveScreenshot(program.Window(), scaling::ShotName(GetParam(), "main"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ScalingMainWindow, testing::ValuesIn(scaling::kLanguageRuns),
                         scaling::LanguageRunName);

// Each control's text, in the window's order.
std::vector<std::wstring> ControlTexts(HWND window) {
    std::vector<std::wstring> texts;
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        texts.push_back(guitest::SentText(child));
    }
    return texts;
}

// The texts of the main window of a program started in `language`, with row 0 at width 64.
std::vector<std::wstring> MainWindowTextsStartedIn(const LanguageRun& language) {
    Program program;
    program.WriteSettings(scaling::SettingsIn(language, "Help=1\r\nB0=64\r\n"));
    if (!program.Start()) return {};
    return ControlTexts(program.Window());
}

// Switched while the window is open, from the system menu, the main window's controls show the
// texts of a start in that language, each whole in its control; and back again. Started in either.
TEST(Scaling, MainWindowTextsWholeAfterSwitchingTheLanguage) {
    SCOPED_TRACE(testing::Message() << "at " << scaling::ScreenDpi() << " DPI");
    const LanguageRun& russian = scaling::kLanguageRuns[0];
    const LanguageRun& english = scaling::kLanguageRuns[1];
    const std::vector<std::wstring> englishTexts = MainWindowTextsStartedIn(english);
    const std::vector<std::wstring> russianTexts = MainWindowTextsStartedIn(russian);
    ASSERT_FALSE(englishTexts.empty());
    ASSERT_FALSE(russianTexts.empty());

    for (const LanguageRun* started : {&russian, &english}) {
        SCOPED_TRACE(testing::Message() << "started in " << started->name);
        const LanguageRun* other = started == &russian ? &english : &russian;
        Program program;
        program.WriteSettings(scaling::SettingsIn(*started, "Help=1\r\nB0=64\r\n"));
        ASSERT_TRUE(program.Start());
        for (const LanguageRun* language : {other, started}) {
            SCOPED_TRACE(testing::Message() << "switched to " << language->name);
            SysCommand(program, IDM_ENGLISH);
            ASSERT_TRUE(program.WaitForSetting("Main", "Language", language == &english ? "en" : "ru"));
            const std::vector<std::wstring>& expected = language == &english ? englishTexts : russianTexts;
            std::vector<std::wstring> shown;
            EXPECT_TRUE(guitest::WaitUntil([&] { return (shown = ControlTexts(program.Window())) == expected; }))
                << "the main window's texts are not those of a start in " << language->name;
            // The switch's handler over, with whatever it lays out after the texts.
            ASSERT_TRUE(program.WaitForHandlerDone());
            ExpectWhole(program.Window(), IDD_TRELVIK_DIALOG, kBinValues);
            if (started == &russian) {
                scaling::SaveScreenshot(program.Window(), scaling::ShotName(*language, "main-switched"));
            }
        }
    }
}

class ScalingDialog : public testing::TestWithParam<std::tuple<LanguageRun, guitest::WindowOpening>> {};

TEST_P(ScalingDialog, EveryTextWholeAndTheWindowOnTheScreen) {
    const LanguageRun& language = std::get<0>(GetParam());
    const guitest::WindowOpening& o = std::get<1>(GetParam());
    Program program;
    program.WriteSettings(scaling::SettingsIn(language, "Help=1\r\n" + o.settings));
    ASSERT_TRUE(program.Start());
    o.open(program);
    HWND dialog = scaling::WaitForDialogOf(program, o.templateId);
    ASSERT_TRUE(dialog);
    // Laid out in its initialisation: by the time it shows, it is in its final place.
    ExpectWhole(dialog, o.templateId);
    scaling::SaveScreenshot(dialog, scaling::ShotName(language, o.name));
    Close(dialog);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ScalingDialog,
                         testing::Combine(testing::ValuesIn(scaling::kLanguageRuns),
                                          testing::ValuesIn(guitest::kProgramWindows)),
                         [](const testing::TestParamInfo<std::tuple<LanguageRun, guitest::WindowOpening>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

class ScalingLists : public testing::TestWithParam<LanguageRun> {};

// The columns are 40 pixels at 96 DPI and scale with the display: each heading and the codes of
// rows 0, 100 and 255 fit their column with the list's own padding around the text.
TEST_P(ScalingLists, CodeTableHeadingsAndCodesWhole) {
    Program program;
    program.WriteSettings(scaling::SettingsIn(GetParam()));
    ASSERT_TRUE(program.Start());
    SysCommand(program, IDM_KEYCODE);
    HWND table = scaling::WaitForDialogOf(program, IDD_KEYCODE);
    ASSERT_TRUE(table);
    guitest::RemoteList list(::GetDlgItem(table, IDC_KEYCODE_LIST));
    ASSERT_TRUE(list.ok());
    ASSERT_EQ(256, list.Count());
    const DialogFont font;
    int total = 0;
    for (int column = 0; column < 3; ++column) {
        const int width = static_cast<int>(::SendMessageW(list.Handle(), LVM_GETCOLUMNWIDTH, column, 0));
        EXPECT_EQ(scaling::Scaled(40), width) << "column " << column;
        total += width;
        const std::wstring heading = list.Heading(column);
        EXPECT_FALSE(heading.empty()) << "column " << column << " has a heading";
        for (const std::wstring& text :
             {heading, list.Text(0, column), list.Text(100, column), list.Text(255, column)}) {
            EXPECT_LE(font.Extent(text).cx + scaling::Scaled(12), width) << "\"" << FromUtf16(text).GetString() << "\"";
        }
    }
    EXPECT_EQ(L"255", list.Text(255, 0)) << "the codes are read from the list";
    RECT client;
    ::GetClientRect(list.Handle(), &client);
    EXPECT_LE(total, client.right) << "the three columns lie side by side in the list";
    Close(table);
}

// The columns scale with the window's font: each heading, and the values of a step at width 64
// (the longest a row has), fit their column with the list's own padding around the text.
TEST_P(ScalingLists, HistoryHeadingsAndWidestValuesWhole) {
    Program program;
    program.WriteSettings(scaling::SettingsIn(GetParam(), "Help=1\r\nB0=64\r\n"));
    ASSERT_TRUE(program.Start());
    ClickControl(program, kHexEditIds[0]);
    ASSERT_TRUE(program.WaitForFocus(kHexEditIds[0]));
    guitest::PressKey(VK_END);
    for (int i = 0; i < 4; ++i) guitest::PressKey(VK_BACK);
    guitest::TypeText(L"FFFFFFFFFFFFFFFF");
    guitest::PressKey(VK_TAB);
    ASSERT_TRUE(program.WaitForText(kDecEditIds[0], L"18446744073709551615"));
    SysCommand(program, IDM_HISTORY);
    HWND history = scaling::WaitForDialogOf(program, IDD_HISTORY);
    ASSERT_TRUE(history);
    guitest::RemoteList list(::GetDlgItem(history, IDC_HISTORY_LIST));
    ASSERT_TRUE(guitest::WaitUntil([&] { return list.Count() == 1; }));
    const DialogFont font;
    ASSERT_EQ(L"0x0000000000000000 (0)", list.Text(0, 3));
    ASSERT_EQ(L"0xFFFFFFFFFFFFFFFF", list.Text(0, 4));
    int total = 0;
    for (int column = 0; column < 5; ++column) {
        const int width = static_cast<int>(::SendMessageW(list.Handle(), LVM_GETCOLUMNWIDTH, column, 0));
        total += width;
        const std::wstring heading = list.Heading(column);
        EXPECT_FALSE(heading.empty()) << "column " << column << " has a heading";
        for (const std::wstring& text : {heading, list.Text(0, column)}) {
            EXPECT_LE(font.Extent(text).cx + scaling::Scaled(12), width) << "\"" << FromUtf16(text).GetString() << "\"";
        }
    }
    RECT client;
    ::GetClientRect(list.Handle(), &client);
    EXPECT_LE(total, client.right) << "the five columns lie side by side in the list";
    scaling::SaveScreenshot(history, scaling::ShotName(GetParam(), "history-line"));
    Close(history);
}

// The mail link's label ("E-mail:") and every help line read whole: a line either fits the box,
// or the box scrolls sideways. The help is 17 lines in each language (translated line by line).
TEST_P(ScalingLists, AboutMailAndHelpLinesWhole) {
    Program program;
    program.WriteSettings(scaling::SettingsIn(GetParam()));
    ASSERT_TRUE(program.Start());
    SysCommand(program, IDM_ABOUTBOX);
    HWND about = scaling::WaitForDialogOf(program, IDD_ABOUTBOX);
    ASSERT_TRUE(about);
    const DialogFont font;
    HWND mailLabel = ::GetWindow(::GetDlgItem(about, IDC_ABOUT_MAIL), GW_HWNDPREV);
    ASSERT_TRUE(mailLabel);
    const std::wstring mail = guitest::SentText(mailLabel);
    EXPECT_FALSE(mail.empty());
    RECT labelClient;
    ::GetClientRect(mailLabel, &labelClient);
    EXPECT_LE(font.Extent(mail).cx, labelClient.right) << "\"" << FromUtf16(mail).GetString() << "\"";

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

INSTANTIATE_TEST_SUITE_P(Languages, ScalingLists, testing::ValuesIn(scaling::kLanguageRuns), scaling::LanguageRunName);

}  // namespace
