// The history window of the real program in English: opened in a program started in English, with
// English texts and step lines and no Cyrillic letter; the steps made in Russian read in English in
// the open window and in one opened later once "English" is chosen, and exactly as before once it
// is chosen off; Copy gives the lines as they are shown.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "framework/Utf8Text.h"
#include "gui/mainwindow/HistoryWindowSteps.h"
#include "gui/mainwindow/RowPopupSteps.h"
#include "gui/support/ClipboardContents.h"
#include "gui/support/Language.h"

namespace {

using guitest::Program;
using guitest::RemoteList;
using namespace mainwindow;

constexpr int kWidthEdit = 1028;

// Row `row`'s width chosen in the width dialog (which has no caption), typed over the width shown.
bool ChooseWidth(const Program& program, int row, const std::wstring& width) {
    guitest::Pump(::GetDoubleClickTime() + 50);
    if (!guitest::Click(program.Control(kWidthButtonIds[row]))) return false;
    HWND dialog = program.WaitForDialog(L"");
    if (!dialog ||
        !guitest::WaitUntil([&] { return guitest::FocusedWindow(dialog) == ::GetDlgItem(dialog, kWidthEdit); }))
        return false;
    guitest::TypeText(width);
    guitest::PressKey(VK_RETURN);
    return guitest::WaitForWindowGone(dialog) && program.WaitForText(kWidthButtonIds[row], width);
}

// The three steps of the history window's script, then a width chosen for row 3 and row 2 inverted
// from its menu: steps whose descriptions have words.
bool RunScriptWithWords(const Program& program) {
    return RunScript(program) && ChooseWidth(program, 2, L"16") && OpenAndChoose(program, 1, kInvertItem) &&
           WaitForDec(program, 1, L"84");
}

constexpr int kScriptSteps = 5;

std::vector<Line> ScriptLines(const wchar_t* hex, const wchar_t* width, const wchar_t* invert) {
    return {
        {L"1", L"C = A + 1", L"1", L"0x00 (0)", L"0x01 (1)"},
        {L"2", L"C = A + 1", L"1", L"0x01 (1)", L"0x02 (2)"},
        {L"3", hex, L"2", L"0x00 (0)", L"0xAB (171)"},
        {L"4", width, L"3", L"0x00 (0)", L"0x0000 (0)"},
        Marked({L"5", invert, L"2", L"0xAB (171)", L"0x54 (84)"}),
    };
}

const std::vector<Line> kRussianLines = ScriptLines(L"Строка 2: HEX", L"Строка 3: ширина 16", L"Строка 2: Инверсия");
const std::vector<Line> kEnglishLines = ScriptLines(L"Row 2: HEX", L"Row 3: Width 16", L"Row 2: Invert");

const std::vector<std::wstring> kRussianHeadings = {L"№", L"Шаг", L"Строки", L"До", L"После"};
const std::vector<std::wstring> kEnglishHeadings = {L"#", L"Step", L"Rows", L"Before", L"After"};

std::vector<Line> ShownLines(HWND history) {
    RemoteList list(HistoryList(history));
    std::vector<Line> lines;
    for (int line = 0; line < list.Count(); ++line) lines.push_back(list.Line(line, kHistoryColumns));
    return lines;
}

std::vector<std::wstring> ShownHeadings(HWND history) {
    RemoteList list(HistoryList(history));
    std::vector<std::wstring> headings;
    for (int column = 0; column < kHistoryColumns; ++column) headings.push_back(list.Heading(column));
    return headings;
}

// Failure messages in UTF-8, as the terminal shows them.
std::string Narrow(const std::wstring& text) {
    return Utf8FromUtf16(text.c_str(), text.size());
}

std::string Describe(const std::vector<Line>& lines) {
    std::string text;
    for (const Line& line : lines) {
        for (const std::wstring& cell : line) text += Narrow(cell) + " | ";
        text += "\n";
    }
    return text;
}

// The window as it shows itself in one language: its caption, its buttons, its column headings and
// its lines, all of them at once (a change of language may reach them in any order).
struct WindowTexts {
    std::wstring caption, copy, close;
    std::vector<std::wstring> headings;
    std::vector<Line> lines;
    bool operator==(const WindowTexts& other) const {
        return caption == other.caption && copy == other.copy && close == other.close && headings == other.headings &&
               lines == other.lines;
    }
};

WindowTexts ShownTexts(HWND history) {
    return {guitest::SentText(history), guitest::SentText(::GetDlgItem(history, IDC_HISTORY_COPY)),
            guitest::SentText(::GetDlgItem(history, IDCANCEL)), ShownHeadings(history), ShownLines(history)};
}

const WindowTexts kRussian = {kHistoryCaption, L"Копировать", L"Закрыть", kRussianHeadings, kRussianLines};
const WindowTexts kEnglish = {kEnglishHistoryCaption, L"Copy", L"Close", kEnglishHeadings, kEnglishLines};

std::string Describe(const WindowTexts& texts) {
    std::string text =
        "\"" + Narrow(texts.caption) + "\", \"" + Narrow(texts.copy) + "\", \"" + Narrow(texts.close) + "\"\n";
    for (const std::wstring& heading : texts.headings) text += Narrow(heading) + " | ";
    return text + "\n" + Describe(texts.lines);
}

bool WaitForTexts(HWND history, const WindowTexts& expected) {
    if (guitest::WaitUntil([&] { return ShownTexts(history) == expected; })) return true;
    ADD_FAILURE() << "the window shows\n" << Describe(ShownTexts(history)) << "and not\n" << Describe(expected);
    return false;
}

// No Cyrillic letter in any control's text, any column heading or any cell of the list.
void ExpectNoCyrillic(HWND history) {
    for (const std::wstring& text : guitest::CyrillicTextsIn(history)) ADD_FAILURE() << Narrow(text);
    for (const std::wstring& heading : ShownHeadings(history))
        EXPECT_FALSE(guitest::HasCyrillic(heading)) << Narrow(heading);
    for (const Line& line : ShownLines(history)) {
        for (const std::wstring& cell : line) EXPECT_FALSE(guitest::HasCyrillic(cell)) << Narrow(cell);
    }
}

// "English" chosen as the system menu's command, as the menu item sends it.
void ToggleEnglish(const Program& program) {
    ::PostMessageW(program.Window(), WM_SYSCOMMAND, IDM_ENGLISH, 0);
}

// A program started in English, the script run in it and the window opened, its lines all there.
HWND OpenInEnglishAfterTheScript(Program& program) {
    if (!program.WriteSettings(guitest::kEnglishSettings) || !program.Start() || !program.BringToFront() ||
        !RunScriptWithWords(program))
        return nullptr;
    HWND history = OpenHistoryFromMenu(program, kEnglishHistoryCaption);
    if (!history || !WaitForLines(history, kScriptSteps, kScriptSteps - 1) || !BringWindowToFront(history))
        return nullptr;
    return history;
}

TEST(HistoryWindowLanguage, OpenedInEnglishItsTextsAndStepsAreEnglish) {
    Program program;
    HWND history = OpenInEnglishAfterTheScript(program);
    ASSERT_TRUE(history);
    EXPECT_TRUE(WaitForTexts(history, kEnglish));
    ExpectNoCyrillic(history);
    CloseWithEscape(program, history);
}

TEST(HistoryWindowLanguage, StepsMadeInRussianReadInEnglishOnceChosenAndAsBeforeWhenChosenOff) {
    Program program;
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.BringToFront());
    ASSERT_TRUE(RunScriptWithWords(program));
    HWND history = OpenHistoryFromMenu(program);
    ASSERT_TRUE(history);
    ASSERT_TRUE(WaitForTexts(history, kRussian));

    // The open window speaks English at once.
    ToggleEnglish(program);
    ASSERT_TRUE(WaitForTexts(history, kEnglish));
    ExpectNoCyrillic(history);

    // So does a window opened after, and a step made in English joins the same lines.
    CloseWithEscape(program, history);
    ASSERT_TRUE(program.BringToFront());
    history = OpenHistoryFromMenu(program, kEnglishHistoryCaption);
    ASSERT_TRUE(history);
    EXPECT_TRUE(WaitForTexts(history, kEnglish));
    ExpectNoCyrillic(history);
    ASSERT_TRUE(program.BringToFront());
    ASSERT_TRUE(OpenAndChoose(program, 1, kClearItem));
    ASSERT_TRUE(WaitForLines(history, kScriptSteps + 1, kScriptSteps));
    const Line cleared = {L"6", L"Row 2: Clear", L"2", L"0x54 (84)", L"0x00 (0)"};
    EXPECT_EQ(Marked(cleared), RemoteList(HistoryList(history)).Line(kScriptSteps, kHistoryColumns));

    // Chosen off, the open window is back to the Russian texts at once, exactly as before.
    ToggleEnglish(program);
    WindowTexts russian = kRussian;
    russian.lines.back()[0] = L"5";
    russian.lines.push_back(Marked({L"6", L"Строка 2: Очистить", L"2", L"0x54 (84)", L"0x00 (0)"}));
    EXPECT_TRUE(WaitForTexts(history, russian));
    CloseWithEscape(program, history);
}

TEST(HistoryWindowLanguage, CopyGivesTheLinesInEnglish) {
    Program program;
    HWND history = OpenInEnglishAfterTheScript(program);
    ASSERT_TRUE(history);

    // Every line, selected from the keyboard and copied with Ctrl+C.
    ASSERT_TRUE(guitest::SetClipboardText(L"before"));
    guitest::PressKey(VK_HOME);
    guitest::KeyDown(VK_SHIFT);
    guitest::PressKey(VK_END);
    guitest::KeyUp(VK_SHIFT);
    CtrlKey('C');
    const std::wstring all =
        L"1\tC = A + 1\t1\t0x00 (0)\t0x01 (1)\r\n"
        L"2\tC = A + 1\t1\t0x01 (1)\t0x02 (2)\r\n"
        L"3\tRow 2: HEX\t2\t0x00 (0)\t0xAB (171)\r\n"
        L"4\tRow 3: Width 16\t3\t0x00 (0)\t0x0000 (0)\r\n"
        L"» 5\tRow 2: Invert\t2\t0xAB (171)\t0x54 (84)\r\n";
    std::wstring seen;
    EXPECT_TRUE(guitest::WaitUntil([&] {
        seen = guitest::ClipboardText().value_or(L"");
        return seen == all;
    })) << Narrow(seen);

    // The fourth line alone, by the button.
    ASSERT_TRUE(guitest::SetClipboardText(L"before"));
    guitest::PressKey(VK_HOME);
    for (int line = 0; line < 3; ++line) guitest::PressKey(VK_DOWN);
    ASSERT_TRUE(guitest::Click(::GetDlgItem(history, IDC_HISTORY_COPY)));
    EXPECT_TRUE(guitest::WaitUntil([&] {
        seen = guitest::ClipboardText().value_or(L"");
        return seen == L"4\tRow 3: Width 16\t3\t0x00 (0)\t0x0000 (0)\r\n";
    })) << Narrow(seen);
    CloseWithEscape(program, history);
}

}  // namespace
