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
#include "gui/support/Program.h"
#include "gui/support/RemoteList.h"
#include "res/resource.h"

namespace {

using guitest::Program;
using scaling::DialogFont;

constexpr wchar_t kAboutCaption[] = L"О проекте Trelvik";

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

TEST(Scaling, MainWindow) {
    Program program;
    program.WriteSettings("[Main]\r\nHelp=1\r\nB0=64\r\n");
    ASSERT_TRUE(program.Start());
    std::vector<int> values(std::begin(kBinButtonIds), std::end(kBinButtonIds));
    ExpectWhole(program.Window(), IDD_TRELVIK_DIALOG, values);
    scaling::SaveScreenshot(program.Window(), "main");
}

struct Opening {
    const char* name;
    std::string settings;
    std::function<void(Program&)> open;
    std::wstring caption;
    int templateId;
};

void PrintTo(const Opening& o, std::ostream* os) {
    *os << o.name;
}

class ScalingDialog : public testing::TestWithParam<Opening> {};

TEST_P(ScalingDialog, EveryTextWholeAndTheWindowOnTheScreen) {
    const Opening& o = GetParam();
    Program program;
    program.WriteSettings("[Main]\r\nHelp=1\r\n" + o.settings);
    ASSERT_TRUE(program.Start());
    o.open(program);
    HWND dialog = program.WaitForDialog(o.caption.c_str());
    ASSERT_TRUE(dialog);
    // Laid out in its initialisation: by the time it shows, it is in its final place.
    ExpectWhole(dialog, o.templateId);
    scaling::SaveScreenshot(dialog, o.name);
    Close(dialog);
}

void ClickControl(Program& program, int id) {
    ASSERT_TRUE(guitest::Click(program.Control(id)));
}

void SysCommand(Program& program, int command) {
    ::PostMessageW(program.Window(), WM_SYSCOMMAND, static_cast<WPARAM>(command), 0);
}

// Row 0's HEX text committed (by Tab, so the focus leaves the box), then the row popup's
// floating-point item.
void RowFloatView(Program& program, const wchar_t* hex) {
    ClickControl(program, kHexEditIds[0]);
    ASSERT_TRUE(program.WaitForFocus(kHexEditIds[0]));
    guitest::PressKey(VK_END);
    for (int i = 0; i < 20; ++i) guitest::PressKey(VK_BACK);
    guitest::TypeText(hex);
    ASSERT_TRUE(program.WaitForText(kHexEditIds[0], hex));
    guitest::PressKey(VK_TAB);
    ASSERT_TRUE(program.WaitForHandlerDone());
    ::PostMessageW(program.Window(), WM_COMMAND, ID_ROW_FLOAT, 0);
}

const Opening kOpenings[] = {
    {"WidthDialog", "", [](Program& p) { ClickControl(p, kWidthButtonIds[0]); }, L"", IDD_INPUT_INT},
    {"BitEditor8", "B0=8\r\n", [](Program& p) { ClickControl(p, kBinButtonIds[0]); }, L"Размер, бит: 8", IDD_EDIT_BIN},
    {"BitEditor12", "B1=12\r\n", [](Program& p) { ClickControl(p, kBinButtonIds[1]); }, L"Размер, бит: 12",
     IDD_EDIT_BIN},
    {"BitEditor64", "B2=64\r\n", [](Program& p) { ClickControl(p, kBinButtonIds[2]); }, L"Размер, бит: 64",
     IDD_EDIT_BIN},
    {"Keypad", "VirtKey=1\r\n", [](Program& p) { ClickControl(p, kHexEditIds[0]); }, L"Dialog", IDD_VIRTKEY},
    {"CodeTable", "", [](Program& p) { SysCommand(p, IDM_KEYCODE); }, L"", IDD_KEYCODE},
    {"About", "", [](Program& p) { SysCommand(p, IDM_ABOUTBOX); }, kAboutCaption, IDD_ABOUTBOX},
    // Row 0's popup item, as the popup sends it; the smallest subnormal has the longest texts.
    {"FloatView32", "B0=32\r\n", [](Program& p) { RowFloatView(p, L"1"); }, L"binary32 (float)", IDD_FLOAT_VIEW},
    {"FloatView64", "B0=64\r\n", [](Program& p) { RowFloatView(p, L"8000000000000001"); }, L"binary64 (double)",
     IDD_FLOAT_VIEW},
    {"History", "", [](Program& p) { SysCommand(p, IDM_HISTORY); }, L"История", IDD_HISTORY},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, ScalingDialog, testing::ValuesIn(kOpenings),
                         [](const testing::TestParamInfo<Opening>& info) { return std::string(info.param.name); });

// The columns are 40 pixels at 96 DPI and scale with the display: each heading and the codes of
// rows 0, 100 and 255 fit their column with the list's own padding around the text.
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
TEST(Scaling, AboutMailAndHelpLinesWhole) {
    Program program;
    ASSERT_TRUE(program.Start());
    SysCommand(program, IDM_ABOUTBOX);
    HWND about = program.WaitForDialog(kAboutCaption);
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

}  // namespace
