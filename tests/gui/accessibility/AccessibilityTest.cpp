// What a screen reader hears of every window of the real program, read from this process through
// Active Accessibility: per window a table of each control's name, role, state and value; for
// every window that each control that can take the focus has a name of its own and a location
// inside its window; and that the states and values follow what the program does. The tables run
// in both languages: the names in Russian exactly as they have always been, in English the
// program's English strings of the same rows, and none Cyrillic.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <oleacc.h>
#include <optional>
#include <string>
#include <vector>

#include "LinkTargets.h"
#include "ScreenReader.h"
#include "dialogs/CEditBin.h"
#include "gui/mainwindow/MainWindowSteps.h"
#include "gui/support/Language.h"

namespace {

using guitest::Program;
using screenreader::Heard;
using screenreader::Narrow;
using screenreader::RoleName;
using screenreader::StateNames;

constexpr LONG kPushButton = ROLE_SYSTEM_PUSHBUTTON;
constexpr LONG kCheckBox = ROLE_SYSTEM_CHECKBUTTON;
constexpr LONG kRadioButton = ROLE_SYSTEM_RADIOBUTTON;
constexpr LONG kEditableText = ROLE_SYSTEM_TEXT;
constexpr LONG kLink = ROLE_SYSTEM_LINK;
constexpr LONG kList = ROLE_SYSTEM_LIST;
constexpr LONG kStaticText = ROLE_SYSTEM_STATICTEXT;

constexpr LONG kChecked = STATE_SYSTEM_CHECKED;
constexpr LONG kUnavailable = STATE_SYSTEM_UNAVAILABLE;
constexpr LONG kFocused = STATE_SYSTEM_FOCUSED;
constexpr LONG kReadOnly = STATE_SYSTEM_READONLY;
constexpr LONG kLinked = STATE_SYSTEM_LINKED;
constexpr LONG kInvisible = STATE_SYSTEM_INVISIBLE;
// The states the tables speak of; the rest (focusable, hot-tracked ...) are left to the system.
constexpr LONG kStatesOfTheTables = kChecked | kUnavailable | kFocused | kReadOnly | kLinked | kInvisible;

constexpr wchar_t kAboutCaption[] = L"О проекте Trelvik";

// --- the two languages ---------------------------------------------------------------------------

// The settings a test starts the program with: the keys of [Main] (each line ending "\r\n"), in
// English after the language's own.
std::string SettingsIn(LANGID language, const std::string& mainKeys) {
    return (language == guitest::kEnglish ? std::string(guitest::kEnglishSettings) : std::string("[Main]\r\n")) +
           mainKeys;
}

// A name of the program's names table, by its string: in Russian exactly the name it has always
// had (which the program's Russian string is too), in English the program's English string.
std::wstring TableName(LANGID language, UINT id, const std::wstring& russian) {
    EXPECT_EQ(Narrow(russian), Narrow(guitest::ProgramText(id, guitest::kRussian))) << "string " << id;
    return language == guitest::kRussian ? russian : std::wstring(guitest::ProgramText(id, language));
}

// The name the system gives a control after its own text: in Russian exactly the text it has
// always had; in English what the control shows (a text of the dialogs' own table), without the
// "&" of a mnemonic.
std::wstring OwnText(LANGID language, HWND window, int id, const std::wstring& russian) {
    if (language == guitest::kRussian) return russian;
    std::wstring text = guitest::SentText(::GetDlgItem(window, id));
    text.erase(std::remove(text.begin(), text.end(), L'&'), text.end());
    return text;
}

class InEachLanguage : public testing::TestWithParam<LANGID> {};

std::string LanguageName(const testing::TestParamInfo<LANGID>& info) {
    return info.param == guitest::kEnglish ? "English" : "Russian";
}

struct Expected {
    int id;
    std::wstring name;
    LONG role;
    LONG state;
    std::optional<std::wstring> value;  // none: the control holds no value
};

std::string Describe(const Heard& heard) {
    return "\"" + Narrow(heard.name) + "\", " + RoleName(heard.role) + ", " + StateNames(heard.state) +
           (heard.hasValue ? ", value \"" + Narrow(heard.value) + "\"" : ", no value");
}

Heard HeardOf(HWND window, int id) {
    HWND control = ::GetDlgItem(window, id);
    return control ? screenreader::Read(control) : Heard{};
}

void ExpectHeard(HWND window, const std::vector<Expected>& table) {
    ASSERT_TRUE(window);
    for (const Expected& e : table) {
        SCOPED_TRACE(testing::Message() << "control " << e.id << " \"" << Narrow(e.name) << "\"");
        const Heard heard = HeardOf(window, e.id);
        ASSERT_TRUE(heard.answered) << "no object";
        EXPECT_EQ(Narrow(e.name), Narrow(heard.name));
        EXPECT_EQ(RoleName(e.role), RoleName(heard.role));
        EXPECT_EQ(StateNames(e.state), StateNames(heard.state & kStatesOfTheTables));
        if (e.value) {
            EXPECT_TRUE(heard.hasValue);
            EXPECT_EQ(Narrow(*e.value), Narrow(heard.value));
        } else {
            EXPECT_EQ("", Narrow(heard.value)) << "a value where none is held";
        }
    }
}

// Waits until the control is heard as `matches` says; a failure shows what was heard last.
void ExpectHeardSoon(HWND window, int id, const std::function<bool(const Heard&)>& matches, const char* what) {
    Heard heard;
    const bool seen = guitest::WaitUntil([&] {
        heard = HeardOf(window, id);
        return matches(heard);
    });
    EXPECT_TRUE(seen) << "control " << id << " not heard as " << what << ": " << Describe(heard);
}

std::wstring RowName(int row, const wchar_t* what) {
    return L"Строка " + std::to_wstring(row + 1) + L", " + what;
}

// A row's digits as its BIN button shows them: in groups of eight from the right, apart by "'".
std::wstring Zeros(int count) {
    std::wstring digits;
    for (int i = count; i > 0; --i) {
        digits += L'0';
        if (i > 1 && (i - 1) % 8 == 0) digits += L'\'';
    }
    return digits;
}

// --- the main window -----------------------------------------------------------------------------

constexpr char kMainKeys[] = "Help=1\r\nB1=12\r\nB2=16\r\nB3=32\r\nB4=64\r\n";
constexpr int kMainWidths[kRowCount] = {8, 12, 16, 32, 64};

// The strings of a row's names run in order, row 0 first.
std::vector<Expected> MainWindowAtStart(LANGID language) {
    std::vector<Expected> table;
    for (int row = 0; row < kRowCount; ++row) {
        const int width = kMainWidths[row];
        const auto name = [&](UINT first, const wchar_t* what) {
            return TableName(language, first + static_cast<UINT>(row), RowName(row, what));
        };
        table.push_back({kWidthButtonIds[row], name(IDS_NAME_WIDTH0, L"ширина"), kPushButton, row == 0 ? kFocused : 0,
                         std::to_wstring(width)});
        table.push_back({kBinButtonIds[row], name(IDS_NAME_BIN0, L"BIN"), kPushButton, 0, Zeros(width)});
        table.push_back({kHexEditIds[row], name(IDS_NAME_HEX0, L"HEX"), kEditableText, 0, L"0"});
        table.push_back({kDecEditIds[row], name(IDS_NAME_DEC0, L"DEC"), kEditableText, 0, L"0"});
        table.push_back({kRowMenuButtonIds[row], name(IDS_NAME_ROWMENU0, L"меню"), kPushButton, 0, std::nullopt});
    }
    const struct {
        const int* ids;
        const wchar_t* column;
        UINT firstName;
    } columns[] = {{kRadioAIds, L"A", IDS_NAME_RADIO_A0},
                   {kRadioBIds, L"B", IDS_NAME_RADIO_B0},
                   {kRadioCIds, L"C", IDS_NAME_RADIO_C0}};
    for (const auto& column : columns) {
        for (int row = 0; row < kRowCount; ++row) {
            table.push_back({column.ids[row],
                             TableName(language, column.firstName + static_cast<UINT>(row),
                                       std::wstring(column.column) + L": строка " + std::to_wstring(row + 1)),
                             kRadioButton, row == 0 ? kChecked : 0, std::nullopt});
        }
    }
    const std::vector<Expected> commands = {
        {IDC_SHL, TableName(language, IDS_NAME_SHL, L"Сдвиг влево"), kPushButton, 0, std::nullopt},
        {IDC_SHR, TableName(language, IDS_NAME_SHR, L"Сдвиг вправо"), kPushButton, 0, std::nullopt},
        {IDC_AND, L"AND", kPushButton, 0, std::nullopt},
        {IDC_OR, L"OR", kPushButton, 0, std::nullopt},
        {IDC_XOR, L"XOR", kPushButton, 0, std::nullopt},
        {IDC_COPY, L"Copy", kPushButton, 0, std::nullopt},
        {IDC_ADD, TableName(language, IDS_NAME_ADD, L"Прибавить константу"), kPushButton, 0, std::nullopt},
        {IDC_SUB, TableName(language, IDS_NAME_SUB, L"Вычесть константу"), kPushButton, 0, std::nullopt},
        {IDC_MUL, TableName(language, IDS_NAME_MUL, L"Умножить на константу"), kPushButton, 0, std::nullopt},
        {IDC_DIV, TableName(language, IDS_NAME_DIV, L"Разделить на константу"), kPushButton, 0, std::nullopt},
        {IDC_SHIFT_COUNT, TableName(language, IDS_NAME_SHIFT_COUNT, L"Сдвиг"), kEditableText, 0, L""},
        {IDC_BIT_COUNT, TableName(language, IDS_NAME_BIT_COUNT, L"Число бит"), kEditableText, 0, L""},
        {IDC_CONSTANT, TableName(language, IDS_NAME_CONSTANT, L"Константа"), kEditableText, 0, L""},
    };
    table.insert(table.end(), commands.begin(), commands.end());
    return table;
}

TEST_P(InEachLanguage, MainWindowControlsAtTheStart) {
    Program program;
    program.WriteSettings(SettingsIn(GetParam(), kMainKeys));
    ASSERT_TRUE(program.Start());
    ExpectHeard(program.Window(), MainWindowAtStart(GetParam()));
}

// A click checks a radio button and unchecks the one before; Tab moves the focused state.
TEST(Accessibility, MainWindowStatesFollowTheProgram) {
    Program program;
    ASSERT_TRUE(program.Start());
    HWND window = program.Window();
    ASSERT_TRUE(mainwindow::ChooseOperands(program, 3, 2, 4));
    for (int row = 0; row < kRowCount; ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        EXPECT_EQ(row == 3, (HeardOf(window, kRadioAIds[row]).state & kChecked) != 0);
        EXPECT_EQ(row == 2, (HeardOf(window, kRadioBIds[row]).state & kChecked) != 0);
        EXPECT_EQ(row == 4, (HeardOf(window, kRadioCIds[row]).state & kChecked) != 0);
    }

    ASSERT_TRUE(mainwindow::TypeInto(program, IDC_HEX1, L"A"));
    ExpectHeardSoon(
        window, IDC_HEX1, [](const Heard& h) { return (h.state & kFocused) != 0; }, "focused");
    ASSERT_TRUE(program.BringToFront());
    guitest::PressKey(VK_TAB);
    ASSERT_TRUE(program.WaitForFocus(IDC_DEC1));
    ExpectHeardSoon(
        window, IDC_DEC1, [](const Heard& h) { return (h.state & kFocused) != 0; }, "focused");
    EXPECT_EQ(0, HeardOf(window, IDC_HEX1).state & kFocused) << "the box left still heard as focused";
    // The committed box's row is rewritten: its value is what the row now holds.
    ExpectHeardSoon(
        window, IDC_DEC1, [](const Heard& h) { return h.value == L"10"; }, "holding 10");
    EXPECT_EQ(L"00001010", HeardOf(window, IDC_BIN1).value);
}

// Under Wine the system's own objects call every button a client area and the boxes after the
// nearest text; a command's rewrite of row C is heard in its values.
TEST(Accessibility, APlusCommandChangesTheValuesOfRowC) {
    Program program;
    program.WriteSettings("[Main]\r\nHelp=1\r\nB3=16\r\n");
    ASSERT_TRUE(program.Start());
    HWND window = program.Window();
    ASSERT_TRUE(mainwindow::TypeInto(program, IDC_DEC0, L"43"));
    ASSERT_TRUE(mainwindow::TypeInto(program, IDC_CONSTANT, L"1"));
    ASSERT_TRUE(mainwindow::ChooseOperands(program, 0, 0, 3));
    const Heard before = HeardOf(window, IDC_BIN3);
    EXPECT_EQ(Zeros(16), before.value);

    ASSERT_TRUE(guitest::Click(program.Control(IDC_ADD)));
    ExpectHeardSoon(
        window, IDC_BIN3, [](const Heard& h) { return h.value == L"00000000'00101100"; }, "44");
    ExpectHeardSoon(
        window, IDC_HEX3, [](const Heard& h) { return h.value == L"2C"; }, "2C");
    ExpectHeardSoon(
        window, IDC_DEC3, [](const Heard& h) { return h.value == L"44"; }, "44");
    EXPECT_EQ(RowName(3, L"BIN"), HeardOf(window, IDC_BIN3).name) << "the name stays";
}

// The value changes (or the other changes of `event`) a screen reader is told of, from the
// program's process, while the object lives.
class ValueChanges {
public:
    explicit ValueChanges(DWORD processId, DWORD event = EVENT_OBJECT_VALUECHANGE) {
        s_seen.clear();
        m_hook = ::SetWinEventHook(event, event, nullptr, &ValueChanges::Heard, processId, 0, WINEVENT_OUTOFCONTEXT);
    }
    ~ValueChanges() {
        if (m_hook) ::UnhookWinEvent(m_hook);
    }
    ValueChanges(const ValueChanges&) = delete;
    ValueChanges& operator=(const ValueChanges&) = delete;

    bool Hooked() const { return m_hook != nullptr; }
    // Waits (the events come through this thread's messages) until the control was told of.
    bool WaitFor(HWND control) const {
        return guitest::WaitUntil([&] { return std::find(s_seen.begin(), s_seen.end(), control) != s_seen.end(); });
    }
    // How often the control was told of so far. The events of one process come in the order
    // they were raised: once a later one has come, an earlier one has too.
    long Count(HWND control) const { return static_cast<long>(std::count(s_seen.begin(), s_seen.end(), control)); }

private:
    static void CALLBACK Heard(HWINEVENTHOOK, DWORD, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
        if (object == OBJID_CLIENT && child == CHILDID_SELF) s_seen.push_back(hwnd);
    }

    static inline std::vector<HWND> s_seen;
    HWINEVENTHOOK m_hook = nullptr;
};

// A screen reader that follows row C hears of its new digits and numbers when the row is rewritten.
TEST(Accessibility, ARowRewriteAnnouncesTheNewValues) {
    Program program;
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(mainwindow::TypeInto(program, IDC_DEC0, L"7"));
    ASSERT_TRUE(mainwindow::TypeInto(program, IDC_CONSTANT, L"2"));
    ASSERT_TRUE(mainwindow::ChooseOperands(program, 0, 0, 1));
    const ValueChanges changes(program.ProcessId());
    ASSERT_TRUE(changes.Hooked());
    ASSERT_TRUE(guitest::Click(program.Control(IDC_MUL)));
    ASSERT_TRUE(mainwindow::WaitForDec(program, 1, L"14"));
    EXPECT_TRUE(changes.WaitFor(program.Control(IDC_BIN1))) << "BIN";
    EXPECT_TRUE(changes.WaitFor(program.Control(IDC_HEX1))) << "HEX";
    EXPECT_TRUE(changes.WaitFor(program.Control(IDC_DEC1))) << "DEC";
    // Typed text is a new value too.
    ASSERT_TRUE(mainwindow::TypeInto(program, IDC_HEX3, L"F"));
    EXPECT_TRUE(changes.WaitFor(program.Control(IDC_HEX3))) << "typed HEX";
}

// Leaving a box without changing it rewrites its row with the texts it shows: no news for a
// screen reader. A text typed into another box afterwards is the mark that every announcement
// of before has come.
TEST(Accessibility, LeavingABoxUnchangedAnnouncesNothing) {
    Program program;
    program.WriteSettings("[Main]\r\nHelp=1\r\nB0=16\r\n");
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(mainwindow::TypeInto(program, IDC_HEX0, L"1F"));
    guitest::PressKey(VK_TAB);
    ASSERT_TRUE(program.WaitForText(IDC_DEC0, L"31"));
    const ValueChanges changes(program.ProcessId());
    ASSERT_TRUE(changes.Hooked());

    // Away from the first click's place, which a second click would make a double click of.
    ASSERT_TRUE(guitest::ClickClient(program.Control(IDC_HEX0), POINT{3, 3}));
    ASSERT_TRUE(program.WaitForFocus(IDC_HEX0));
    guitest::PressKey(VK_TAB);
    ASSERT_TRUE(program.WaitForFocus(IDC_DEC0));
    guitest::PressKey(VK_TAB);
    ASSERT_TRUE(mainwindow::TypeInto(program, IDC_CONSTANT, L"5"));
    ASSERT_TRUE(changes.WaitFor(program.Control(IDC_CONSTANT))) << "the mark";
    EXPECT_EQ(0, changes.Count(program.Control(IDC_BIN0))) << "BIN";
    EXPECT_EQ(0, changes.Count(program.Control(IDC_HEX0))) << "HEX";
    EXPECT_EQ(0, changes.Count(program.Control(IDC_DEC0))) << "DEC";
    EXPECT_EQ(0, changes.Count(program.Control(IDC_WIDTH0))) << "width";
    EXPECT_EQ(L"00000000'00011111", HeardOf(program.Window(), IDC_BIN0).value);
}

// "+" with the constant 1 and row 3 as C, until the row holds 44 and every announcement of it has
// come (a text typed into the shift box afterwards is the mark).
void ClickPlusUntilRow3Holds44(const Program& program, const ValueChanges& changes) {
    ASSERT_TRUE(guitest::Click(program.Control(IDC_ADD)));
    ASSERT_TRUE(mainwindow::WaitForDec(program, 3, L"44"));
    ASSERT_TRUE(mainwindow::TypeInto(program, IDC_SHIFT_COUNT, L"2"));
    ASSERT_TRUE(changes.WaitFor(program.Control(IDC_SHIFT_COUNT))) << "the mark";
}

// A command's new row C is announced once a value: its digits, its HEX and its DEC text.
TEST(Accessibility, APlusCommandAnnouncesEachValueOfRowCOnce) {
    Program program;
    program.WriteSettings("[Main]\r\nHelp=1\r\nB3=16\r\n");
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(mainwindow::TypeInto(program, IDC_DEC0, L"43"));
    ASSERT_TRUE(mainwindow::TypeInto(program, IDC_CONSTANT, L"1"));
    ASSERT_TRUE(mainwindow::ChooseOperands(program, 0, 0, 3));
    const ValueChanges changes(program.ProcessId());
    ASSERT_TRUE(changes.Hooked());

    ASSERT_NO_FATAL_FAILURE(ClickPlusUntilRow3Holds44(program, changes));
    EXPECT_EQ(1, changes.Count(program.Control(IDC_BIN3))) << "BIN";
    EXPECT_EQ(1, changes.Count(program.Control(IDC_HEX3))) << "HEX";
    EXPECT_EQ(1, changes.Count(program.Control(IDC_DEC3))) << "DEC";
    EXPECT_EQ(0, changes.Count(program.Control(IDC_WIDTH3))) << "width, unchanged";
    EXPECT_EQ(0, changes.Count(program.Control(IDC_DEC0))) << "row A, unchanged";
}

// A number typed into row C and a "+" clicked at once: the click commits the typed number (the
// row's digits and HEX text change to it, its DEC text stays as typed), then the command writes
// the sum. Each new value is announced once; the typed text, announced as it was typed, is not
// announced again by its commit.
TEST(Accessibility, APlusClickedAfterTypingIntoRowCAnnouncesEachNewValueOnce) {
    Program program;
    program.WriteSettings("[Main]\r\nHelp=1\r\nB3=16\r\n");
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(mainwindow::TypeInto(program, IDC_CONSTANT, L"1"));
    ASSERT_TRUE(mainwindow::ChooseOperands(program, 3, 3, 3));
    ASSERT_TRUE(mainwindow::TypeInto(program, IDC_DEC3, L"43"));
    const ValueChanges changes(program.ProcessId());
    ASSERT_TRUE(changes.Hooked());

    ASSERT_NO_FATAL_FAILURE(ClickPlusUntilRow3Holds44(program, changes));
    EXPECT_EQ(2, changes.Count(program.Control(IDC_BIN3))) << "BIN: 43, then 44";
    EXPECT_EQ(2, changes.Count(program.Control(IDC_HEX3))) << "HEX: 2B, then 2C";
    EXPECT_EQ(1, changes.Count(program.Control(IDC_DEC3))) << "DEC: 44";
}

// The main window's static texts (the column headings) are read-only texts.
TEST(Accessibility, MainWindowStaticTextsAreReadOnly) {
    Program program;
    ASSERT_TRUE(program.Start());
    int statics = 0;
    for (HWND child = ::GetWindow(program.Window(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t windowClass[32] = {};
        ::GetClassNameW(child, windowClass, 32);
        if (::lstrcmpiW(windowClass, L"Static") != 0 || !::IsWindowVisible(child)) continue;
        const Heard heard = screenreader::Read(child);
        SCOPED_TRACE(testing::Message() << "static " << ::GetDlgCtrlID(child) << ": " << Describe(heard));
        EXPECT_EQ(RoleName(kStaticText), RoleName(heard.role));
        EXPECT_NE(0, heard.state & kReadOnly);
        ++statics;
    }
    EXPECT_GT(statics, 0);
}

// --- the dialogs ---------------------------------------------------------------------------------

void ClickControl(Program& program, int id) {
    ASSERT_TRUE(guitest::Click(program.Control(id)));
}

void SysCommand(Program& program, int command) {
    ::PostMessageW(program.Window(), WM_SYSCOMMAND, static_cast<WPARAM>(command), 0);
}

// The row popup's last item, posted as its command: it acts on the row whose popup was opened
// last, row 1 before any.
void OpenFloatView(Program& program) {
    ::PostMessageW(program.Window(), WM_COMMAND, ID_ROW_FLOAT, 0);
}

void Close(HWND dialog) {
    ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(guitest::WaitForWindowGone(dialog));
}

// A dialog of the program: in Russian by its caption, as before; in English whatever its caption
// says (a text of the dialogs' own table): the one dialog open.
HWND WaitForDialogIn(LANGID language, const Program& program, const wchar_t* russianCaption) {
    return program.WaitForDialog(language == guitest::kRussian ? russianCaption : nullptr);
}

// Starts the program with the settings (keys of [Main]) in the language and opens the window as a
// user does; the main window when `open` is null.
HWND OpenWindow(Program& program, const std::string& settings, const std::function<void(Program&)>& open,
                const std::wstring& caption, LANGID language = guitest::kRussian) {
    program.WriteSettings(SettingsIn(language, "Help=1\r\n" + settings));
    if (!program.Start()) return nullptr;
    if (!open) return program.Window();
    open(program);
    return WaitForDialogIn(language, program, caption.c_str());
}

// The names the table's controls are heard with, until they are the table's; a failure lists the
// names heard otherwise.
void ExpectNamesSoon(HWND window, const std::vector<Expected>& table) {
    std::string otherwise;
    const bool named = guitest::WaitUntil([&] {
        otherwise.clear();
        for (const Expected& e : table) {
            const std::wstring name = HeardOf(window, e.id).name;
            if (name == e.name) continue;
            otherwise +=
                "\n  control " + std::to_string(e.id) + ": \"" + Narrow(name) + "\", not \"" + Narrow(e.name) + "\"";
        }
        return otherwise.empty();
    });
    EXPECT_TRUE(named) << "heard otherwise:" << otherwise;
}

// "English" chosen while a screen reader has read the main window (its objects made, its names
// heard): the names are the other language's at once, each change told; chosen again, they are
// exactly the first language's again.
TEST_P(InEachLanguage, MainWindowNamesFollowTheLanguageAtOnce) {
    const LANGID first = GetParam();
    const LANGID other = first == guitest::kEnglish ? guitest::kRussian : guitest::kEnglish;
    Program program;
    program.WriteSettings(SettingsIn(first, kMainKeys));
    ASSERT_TRUE(program.Start());
    HWND window = program.Window();
    ExpectHeard(window, MainWindowAtStart(first));
    {
        const ValueChanges nameChanges(program.ProcessId(), EVENT_OBJECT_NAMECHANGE);
        ASSERT_TRUE(nameChanges.Hooked());
        SysCommand(program, IDM_ENGLISH);
        ExpectNamesSoon(window, MainWindowAtStart(other));
        // Controls whose texts no language changes: the news is the program's own.
        for (int id : {IDC_HEX0, IDC_RADIO_C4, IDC_CONSTANT}) {
            EXPECT_TRUE(nameChanges.WaitFor(program.Control(id))) << "no name change told for control " << id;
        }
    }
    SysCommand(program, IDM_ENGLISH);
    ExpectNamesSoon(window, MainWindowAtStart(first));
}

// A window opened after "English" was chosen is named in English, and after it was chosen off in
// Russian again, exactly as before.
TEST(Accessibility, AWindowOpenedAfterTheChoiceIsNamedInItsLanguage) {
    Program program;
    program.WriteSettings(SettingsIn(guitest::kRussian, "Help=1\r\nB2=24\r\n"));
    ASSERT_TRUE(program.Start());
    for (const LANGID language : {guitest::kEnglish, guitest::kRussian}) {
        SCOPED_TRACE(language == guitest::kEnglish ? "English" : "Russian");
        SysCommand(program, IDM_ENGLISH);
        // The choice is made once the main window speaks the language.
        const std::wstring shiftLeft = TableName(language, IDS_NAME_SHL, L"Сдвиг влево");
        ExpectHeardSoon(
            program.Window(), IDC_SHL, [&](const Heard& h) { return h.name == shiftLeft; }, "named in the language");
        ClickControl(program, kWidthButtonIds[2]);
        HWND dialog = WaitForDialogIn(language, program, L"");
        ASSERT_TRUE(dialog);
        const std::wstring name = TableName(language, IDS_NAME_INPUT_INT_WINDOW, L"Ширина строки");
        EXPECT_EQ(Narrow(name), Narrow(screenreader::Read(dialog, OBJID_WINDOW).name));
        ExpectHeard(dialog, {{IDC_INPUT_INT_TEXT, TableName(language, IDS_NAME_INPUT_INT_TEXT, L"Ширина, бит"),
                              kEditableText, kFocused, L"24"}});
        Close(dialog);
    }
}

TEST_P(InEachLanguage, WidthDialogControls) {
    const LANGID language = GetParam();
    Program program;
    program.WriteSettings(SettingsIn(language, "Help=1\r\nB2=24\r\n"));
    ASSERT_TRUE(program.Start());
    ClickControl(program, kWidthButtonIds[2]);
    HWND dialog = WaitForDialogIn(language, program, L"");
    ASSERT_TRUE(dialog);
    ExpectHeard(dialog, {
                            {IDC_INPUT_INT_TEXT, TableName(language, IDS_NAME_INPUT_INT_TEXT, L"Ширина, бит"),
                             kEditableText, kFocused, L"24"},
                            {IDC_INPUT_INT_SAVE, OwnText(language, dialog, IDC_INPUT_INT_SAVE, L"Сохранить"),
                             kPushButton, 0, std::nullopt},
                            {IDCANCEL, OwnText(language, dialog, IDCANCEL, L"Отмена"), kPushButton, 0, std::nullopt},
                        });
    Close(dialog);
}

// Each field of the floating-point view is read with its label as its name and what it shows as
// its value; the static fields are read-only, as the system's own static objects say.
TEST_P(InEachLanguage, FloatViewControls) {
    const LANGID language = GetParam();
    const auto name = [language](UINT id, const wchar_t* russian) { return TableName(language, id, russian); };
    Program program;
    program.WriteSettings(SettingsIn(language, "Help=1\r\nB0=32\r\n"));
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(mainwindow::TypeInto(program, IDC_HEX0, L"3F800000"));
    guitest::PressKey(VK_TAB);
    ASSERT_TRUE(program.WaitForText(IDC_DEC0, L"1065353216"));
    OpenFloatView(program);
    HWND dialog = WaitForDialogIn(language, program, L"binary32 (float)");
    ASSERT_TRUE(dialog);
    ExpectHeard(
        dialog,
        {
            {IDC_FLOAT_SIGN, name(IDS_NAME_FLOAT_SIGN, L"Знак"), kStaticText, kReadOnly, L"0 (+)"},
            {IDC_FLOAT_EXPONENT, name(IDS_NAME_FLOAT_EXPONENT, L"Порядок"), kStaticText, kReadOnly, L"127 \u2192 2^0"},
            {IDC_FLOAT_FRACTION, name(IDS_NAME_FLOAT_FRACTION, L"Дробная часть"), kStaticText, kReadOnly, L"0x000000"},
            {IDC_FLOAT_KIND, name(IDS_NAME_FLOAT_KIND, L"Вид"), kStaticText, kReadOnly,
             OwnText(language, dialog, IDC_FLOAT_KIND, L"нормальное число")},
            {IDC_FLOAT_SHORTEST, name(IDS_NAME_FLOAT_SHORTEST, L"Кратчайшая запись"), kEditableText, kReadOnly, L"1"},
            {IDC_FLOAT_EXACT, name(IDS_NAME_FLOAT_EXACT, L"Точное значение"), kEditableText, kReadOnly, L"1"},
            {IDC_FLOAT_NEW_TEXT, name(IDS_NAME_FLOAT_NEW_TEXT, L"Новое значение"), kEditableText, kFocused, L"1"},
            {IDOK, OwnText(language, dialog, IDOK, L"OK"), kPushButton, 0, std::nullopt},
            {IDCANCEL, OwnText(language, dialog, IDCANCEL, L"Отмена"), kPushButton, 0, std::nullopt},
        });
    Close(dialog);
}

// The bit editor's tables run by position, bit 63 at the left.
int BitCheck(int bit) {
    return CEditBin::kBitCheckIds[63 - bit];
}

// At width 12 the bits 12 to 15 of the second byte are greyed and the bytes above hidden; the checks
// show the row's value and follow a click.
TEST_P(InEachLanguage, BitEditorControls) {
    const LANGID language = GetParam();
    Program program;
    program.WriteSettings(SettingsIn(language, "Help=1\r\nB1=12\r\n"));
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(mainwindow::TypeInto(program, IDC_HEX1, L"805"));
    ClickControl(program, kBinButtonIds[1]);
    HWND dialog = WaitForDialogIn(language, program, L"Размер, бит: 12");
    ASSERT_TRUE(dialog);
    std::vector<Expected> table;
    // The strings of the bits' names run in order, bit 0 first.
    for (int bit = 0; bit < 64; ++bit) {
        const bool set = bit == 0 || bit == 2 || bit == 11;
        table.push_back({BitCheck(bit),
                         TableName(language, IDS_NAME_BIT_0 + static_cast<UINT>(bit), L"Бит " + std::to_wstring(bit)),
                         kCheckBox,
                         (set ? kChecked : 0) | (bit >= 16   ? kInvisible
                                                 : bit >= 12 ? kUnavailable
                                                             : 0),
                         std::nullopt});
    }
    table.push_back(
        {IDC_EDIT_BIN_SAVE, OwnText(language, dialog, IDC_EDIT_BIN_SAVE, L"Сохранить"), kPushButton, 0, std::nullopt});
    table.push_back({IDCANCEL, OwnText(language, dialog, IDCANCEL, L"Отмена"), kPushButton, kFocused,
                     std::nullopt});  // first in tab order
    ExpectHeard(dialog, table);

    ASSERT_TRUE(guitest::Click(::GetDlgItem(dialog, BitCheck(1))));
    ExpectHeardSoon(
        dialog, BitCheck(1), [](const Heard& h) { return (h.state & kChecked) != 0; }, "checked");
    ExpectHeardSoon(
        dialog, BitCheck(1), [](const Heard& h) { return (h.state & kFocused) != 0; }, "focused");
    Close(dialog);
}

// The bit editor at a width with whole bytes offers "+" and "-" for all bits at once.
TEST_P(InEachLanguage, BitEditorSetAndClearAll) {
    const LANGID language = GetParam();
    Program program;
    program.WriteSettings(SettingsIn(language, "Help=1\r\nB0=16\r\n"));
    ASSERT_TRUE(program.Start());
    ClickControl(program, kBinButtonIds[0]);
    HWND dialog = WaitForDialogIn(language, program, L"Размер, бит: 16");
    ASSERT_TRUE(dialog);
    ExpectHeard(dialog, {
                            {IDC_EDIT_BIN_SET_ALL, TableName(language, IDS_NAME_SET_ALL_BITS, L"Установить все биты"),
                             kPushButton, 0, std::nullopt},
                            {IDC_EDIT_BIN_CLEAR_ALL, TableName(language, IDS_NAME_CLEAR_ALL_BITS, L"Сбросить все биты"),
                             kPushButton, 0, std::nullopt},
                        });
    Close(dialog);
}

TEST_P(InEachLanguage, KeypadControls) {
    const LANGID language = GetParam();
    Program program;
    program.WriteSettings(SettingsIn(language, "Help=1\r\nVirtKey=1\r\n"));
    ASSERT_TRUE(program.Start());
    ClickControl(program, kHexEditIds[0]);
    HWND dialog = WaitForDialogIn(language, program, L"Dialog");
    ASSERT_TRUE(dialog);
    std::vector<Expected> table = {
        {IDC_KEYPAD_TEXT, TableName(language, IDS_NAME_KEYPAD_TEXT, L"Число"), kEditableText, kFocused, L""}};
    const wchar_t keys[] = L"1234567890ABCDEF";
    for (int key = 0; key < 16; ++key) {
        table.push_back({IDC_KEYPAD_KEY_1 + key, std::wstring(1, keys[key]), kPushButton, 0, std::nullopt});
    }
    table.push_back({IDC_KEYPAD_OK, OwnText(language, dialog, IDC_KEYPAD_OK, L"ОК"), kPushButton, 0, std::nullopt});
    table.push_back({IDCANCEL, OwnText(language, dialog, IDCANCEL, L"Отмена"), kPushButton, 0, std::nullopt});
    ExpectHeard(dialog, table);

    // The keys that a decimal box cannot take are greyed.
    Close(dialog);
    ClickControl(program, kDecEditIds[0]);
    dialog = WaitForDialogIn(language, program, L"Dialog");
    ASSERT_TRUE(dialog);
    ExpectHeard(dialog, {
                            {IDC_KEYPAD_KEY_0, L"0", kPushButton, 0, std::nullopt},
                            {IDC_KEYPAD_KEY_A, L"A", kPushButton, kUnavailable, std::nullopt},
                            {IDC_KEYPAD_KEY_F, L"F", kPushButton, kUnavailable, std::nullopt},
                        });
    Close(dialog);
}

// A dialog whose caption is empty or says nothing is read with a name that says what it is, for
// its window and for its client area; the caption stays as the user sees it.
TEST_P(InEachLanguage, DialogsAreNamedAfterWhatTheyAre) {
    const LANGID language = GetParam();
    const struct {
        const char* what;
        std::string settings;
        std::function<void(Program&)> open;
        std::wstring caption;
        std::wstring name;
    } dialogs[] = {
        {"width dialog", "", [](Program& p) { ClickControl(p, kWidthButtonIds[0]); }, L"",
         TableName(language, IDS_NAME_INPUT_INT_WINDOW, L"Ширина строки")},
        {"keypad", "VirtKey=1\r\n", [](Program& p) { ClickControl(p, kHexEditIds[0]); }, L"Dialog",
         TableName(language, IDS_NAME_VIRTKEY_WINDOW, L"Виртуальная клавиатура")},
        {"code table", "", [](Program& p) { SysCommand(p, IDM_KEYCODE); }, L"",
         TableName(language, IDS_NAME_KEYCODE_WINDOW, L"Таблица кодов символов")},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.what);
        Program program;
        HWND dialog = OpenWindow(program, d.settings, d.open, d.caption, language);
        ASSERT_TRUE(dialog);
        const Heard window = screenreader::Read(dialog, OBJID_WINDOW);
        const Heard client = screenreader::Read(dialog, OBJID_CLIENT);
        EXPECT_EQ(Narrow(d.name), Narrow(window.name)) << "window: " << Describe(window);
        EXPECT_EQ(Narrow(d.name), Narrow(client.name)) << "client area: " << Describe(client);
        // The caption is the dialogs' own table's: in Russian as it has always been.
        if (language == guitest::kRussian) {
            EXPECT_EQ(Narrow(d.caption), Narrow(guitest::TextW(dialog)));
        }
        Close(dialog);
    }
}

TEST_P(InEachLanguage, CodeTableControls) {
    const LANGID language = GetParam();
    Program program;
    program.WriteSettings(SettingsIn(language, "Help=1\r\n"));
    ASSERT_TRUE(program.Start());
    SysCommand(program, IDM_KEYCODE);
    HWND dialog = WaitForDialogIn(language, program, L"");
    ASSERT_TRUE(dialog);
    ExpectHeard(dialog, {
                            {IDC_KEYCODE_LIST, TableName(language, IDS_NAME_KEYCODE_LIST, L"Коды символов"), kList,
                             kFocused, std::nullopt},
                            {IDCANCEL, OwnText(language, dialog, IDCANCEL, L"ОК"), kPushButton, 0, std::nullopt},
                        });
    Close(dialog);
}

// Every row of the code table is heard as a list item named after its texts, with the
// selection and focus the table opens with, and a place inside the list; where the system's
// object of the list gives the rows itself (Windows), its names are the system's.
std::wstring RowName(IAccessible* list, long child) {
    VARIANT id;
    ::VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = child;
    BSTR text = nullptr;
    std::wstring name;
    if (list->get_accName(id, &text) == S_OK && text) name.assign(text, ::SysStringLen(text));
    ::SysFreeString(text);
    return name;
}

LONG ChildAnswer(IAccessible* list, long child, bool state) {
    VARIANT id, answer;
    ::VariantInit(&id);
    ::VariantInit(&answer);
    id.vt = VT_I4;
    id.lVal = child;
    const HRESULT hr = state ? list->get_accState(id, &answer) : list->get_accRole(id, &answer);
    const LONG value = SUCCEEDED(hr) && answer.vt == VT_I4 ? answer.lVal : 0;
    ::VariantClear(&answer);
    return value;
}

TEST(Accessibility, CodeTableRowsAreListItemsNamedAfterTheirTexts) {
    Program program;
    ASSERT_TRUE(program.Start());
    SysCommand(program, IDM_KEYCODE);
    HWND dialog = program.WaitForDialog(L"");
    ASSERT_TRUE(dialog);
    HWND list = ::GetDlgItem(dialog, IDC_KEYCODE_LIST);
    ASSERT_TRUE(guitest::WaitUntil([&] { return guitest::FocusedWindow(dialog) == list; }));
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccessible* object = nullptr;
    ASSERT_TRUE(SUCCEEDED(::AccessibleObjectFromWindow(list, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                       reinterpret_cast<void**>(&object))) &&
                object);
    long count = 0;
    EXPECT_EQ(S_OK, object->get_accChildCount(&count));
    EXPECT_EQ(256, count);
    std::vector<VARIANT> children(256);
    LONG obtained = 0;
    EXPECT_TRUE(SUCCEEDED(::AccessibleChildren(object, 0, 256, children.data(), &obtained)));
    EXPECT_EQ(256, obtained);
    for (LONG i = 0; i < obtained; ++i) {
        EXPECT_EQ(VT_I4, children[i].vt) << "row " << i << ": a simple element of the list";
        ::VariantClear(&children[i]);
    }
    const struct {
        int code;
        const wchar_t* name;
    } rows[] = {{0, L"0 0"},      {10, L"10 a"},      {32, L"32 20"},          {33, L"33 21 !"},
                {65, L"65 41 A"}, {168, L"168 a8 Ё"}, {192, L"192 c0 \u0410"}, {255, L"255 ff я"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(Narrow(row.name), Narrow(RowName(object, row.code + 1)));
        EXPECT_EQ(RoleName(ROLE_SYSTEM_LISTITEM), RoleName(ChildAnswer(object, row.code + 1, false)));
    }
    for (long child = 1; child <= count; ++child) {
        ASSERT_FALSE(RowName(object, child).empty()) << "row " << child - 1 << " has no name";
    }
    EXPECT_EQ(StateNames(STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED),
              StateNames(ChildAnswer(object, 1, true) & (STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED)));
    EXPECT_EQ(StateNames(0), StateNames(ChildAnswer(object, 2, true) & (STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED)));
    VARIANT first;
    ::VariantInit(&first);
    first.vt = VT_I4;
    first.lVal = 1;
    long left = 0, top = 0, width = 0, height = 0;
    EXPECT_EQ(S_OK, object->accLocation(&left, &top, &width, &height, first));
    RECT inList = {};
    ::GetWindowRect(list, &inList);
    EXPECT_TRUE(width > 0 && height > 0 && left >= inList.left && top >= inList.top && left + width <= inList.right &&
                top + height <= inList.bottom);
    // The list itself is still heard as before.
    const Heard heard = screenreader::Read(list);
    EXPECT_EQ(Narrow(L"Коды символов"), Narrow(heard.name));
    EXPECT_EQ(RoleName(kList), RoleName(heard.role));
    object->Release();
    Close(dialog);
}

// The program's icon in the About window is heard as a graphic named after the program.
BOOL CALLBACK FindIcon(HWND child, LPARAM found) {
    if ((::GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        wchar_t name[16] = {};
        ::GetClassNameW(child, name, 16);
        if (_wcsicmp(name, L"Static") == 0) {
            *reinterpret_cast<HWND*>(found) = child;
            return FALSE;
        }
    }
    return TRUE;
}

TEST_P(InEachLanguage, AboutIconIsAGraphicNamedAfterTheProgram) {
    const LANGID language = GetParam();
    Program program;
    program.WriteSettings(SettingsIn(language, "Help=1\r\n"));
    ASSERT_TRUE(program.Start());
    SysCommand(program, IDM_ABOUTBOX);
    HWND dialog = WaitForDialogIn(language, program, kAboutCaption);
    ASSERT_TRUE(dialog);
    HWND icon = nullptr;
    ::EnumChildWindows(dialog, FindIcon, reinterpret_cast<LPARAM>(&icon));
    ASSERT_TRUE(icon);
    const Heard heard = screenreader::Read(icon);
    ASSERT_TRUE(heard.answered);
    EXPECT_EQ(Narrow(TableName(language, IDS_NAME_ABOUT_ICON, L"Trelvik")), Narrow(heard.name));
    EXPECT_EQ("Trelvik", Narrow(heard.name)) << "the program's name in every language";
    EXPECT_EQ(RoleName(ROLE_SYSTEM_GRAPHIC), RoleName(heard.role));
    Close(dialog);
}

// Tab takes the focus from "OK" to each link and on to the help text, and a reader hears which.
TEST(Accessibility, AboutLinksTakeTheFocusInTheTabOrder) {
    Program program;
    ASSERT_TRUE(program.Start());
    SysCommand(program, IDM_ABOUTBOX);
    HWND dialog = program.WaitForDialog(kAboutCaption);
    ASSERT_TRUE(dialog);
    ExpectHeardSoon(
        dialog, IDOK, [](const Heard& h) { return (h.state & kFocused) != 0; }, "focused");
    for (int id : {IDC_ABOUT_SITE, IDC_ABOUT_MAIL, IDC_ABOUT_HELP}) {
        SCOPED_TRACE(id);
        guitest::PressKey(VK_TAB);
        ExpectHeardSoon(
            dialog, id, [](const Heard& h) { return (h.state & kFocused) != 0; }, "focused");
        if (id != IDC_ABOUT_HELP) {
            const Heard link = HeardOf(dialog, id);
            EXPECT_EQ(RoleName(kLink), RoleName(link.role));
            EXPECT_NE(0, link.state & STATE_SYSTEM_FOCUSABLE) << StateNames(link.state);
        }
    }
    Close(dialog);
}

// The list's lines as far as the system's list object gives them: the first column's texts, with
// the mark of the current state, in order.
TEST_P(InEachLanguage, HistoryControlsAndLines) {
    const LANGID language = GetParam();
    Program program;
    program.WriteSettings(SettingsIn(language, kMainKeys));
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(mainwindow::TypeInto(program, kHexEditIds[0], L"AB"));
    guitest::PressKey(VK_TAB);
    ASSERT_TRUE(mainwindow::WaitForDec(program, 0, L"171"));
    ASSERT_TRUE(mainwindow::TypeInto(program, kHexEditIds[1], L"C"));
    guitest::PressKey(VK_TAB);
    ASSERT_TRUE(mainwindow::WaitForDec(program, 1, L"12"));
    SysCommand(program, IDM_HISTORY);
    HWND dialog = WaitForDialogIn(language, program, L"История");
    ASSERT_TRUE(dialog);
    ExpectHeard(dialog, {
                            {IDC_HISTORY_LIST, TableName(language, IDS_NAME_HISTORY_LIST, L"Шаги"), kList, kFocused,
                             std::nullopt},
                            {IDC_HISTORY_COPY, OwnText(language, dialog, IDC_HISTORY_COPY, L"Копировать"), kPushButton,
                             0, std::nullopt},
                            {IDCANCEL, OwnText(language, dialog, IDCANCEL, L"Закрыть"), kPushButton, 0, std::nullopt},
                        });
    // Windows' list object gives one child a line, named by its first column (asked for through
    // the list, so a virtual list's texts too); Wine's gives only the header (one child without a
    // name). Whatever lines it gives are the window's, in order.
    const std::vector<std::wstring> heard = screenreader::ChildNames(::GetDlgItem(dialog, IDC_HISTORY_LIST));
    const std::vector<std::wstring> lines = {L"1", L"» 2"};
    if (heard.size() >= lines.size()) {
        EXPECT_EQ(Narrow(lines[0]), Narrow(heard[0]));
        EXPECT_EQ(Narrow(lines[1]), Narrow(heard[1]));
    } else {
        EXPECT_TRUE(heard.empty() || heard[0].empty()) << "a child that is no line: " << Narrow(heard[0]);
    }
    Close(dialog);
}

TEST_P(InEachLanguage, AboutControls) {
    const LANGID language = GetParam();
    Program program;
    program.WriteSettings(SettingsIn(language, "Help=1\r\n"));
    ASSERT_TRUE(program.Start());
    SysCommand(program, IDM_ABOUTBOX);
    HWND dialog = WaitForDialogIn(language, program, kAboutCaption);
    ASSERT_TRUE(dialog);
    ExpectHeard(dialog,
                {
                    {IDOK, OwnText(language, dialog, IDOK, L"OK"), kPushButton, kFocused, std::nullopt},
                    {IDC_ABOUT_SITE, L"" TRELVIK_SITE_TEXT, kLink, kLinked, L"" TRELVIK_SITE_URL},
                    {IDC_ABOUT_MAIL, L"" TRELVIK_MAIL, kLink, kLinked, L"mailto:" TRELVIK_MAIL L"?Subject=Trelvik"},
                });
    const Heard help = HeardOf(dialog, IDC_ABOUT_HELP);
    EXPECT_EQ(Narrow(TableName(language, IDS_NAME_ABOUT_HELP, L"Справка")), Narrow(help.name));
    EXPECT_EQ(RoleName(kEditableText), RoleName(help.role));
    EXPECT_EQ(StateNames(kReadOnly), StateNames(help.state & kStatesOfTheTables));
    if (language == guitest::kRussian) {
        EXPECT_EQ(0u, help.value.find(L"Программа для работы с битами размерностью до 64 бит.\r\n")) << Describe(help);
    } else {
        // The help text is the dialogs' own table's: its value is what the box shows.
        EXPECT_FALSE(help.value.empty());
        EXPECT_EQ(Narrow(guitest::SentText(::GetDlgItem(dialog, IDC_ABOUT_HELP))), Narrow(help.value));
    }
    Close(dialog);
}

// --- every window --------------------------------------------------------------------------------

// Each control that can take the focus is heard with a name, no two alike in one window, and is
// found where it is on the screen.
void ExpectNamedApartAndInPlace(HWND window) {
    ASSERT_TRUE(window);
    const std::vector<HWND> controls = screenreader::FocusableChildren(window);
    EXPECT_FALSE(controls.empty());
    std::map<std::wstring, int> names;
    for (HWND control : controls) {
        const int id = ::GetDlgCtrlID(control);
        SCOPED_TRACE(testing::Message() << "control " << id);
        const Heard heard = screenreader::Read(control);
        ASSERT_TRUE(heard.answered) << "no object";
        EXPECT_FALSE(heard.name.empty()) << "no name";
        const auto known = names.emplace(heard.name, id);
        EXPECT_TRUE(known.second) << "named \"" << Narrow(heard.name) << "\" as control " << known.first->second;
        RECT window = {};
        ::GetWindowRect(control, &window);
        ASSERT_TRUE(heard.hasLocation) << "no location";
        RECT inside = {};
        ::IntersectRect(&inside, &heard.location, &window);
        EXPECT_TRUE(!::IsRectEmpty(&heard.location) && ::EqualRect(&inside, &heard.location))
            << "location " << heard.location.left << "," << heard.location.top << " - " << heard.location.right << ","
            << heard.location.bottom << " outside the window " << window.left << "," << window.top << " - "
            << window.right << "," << window.bottom;
    }
}

// A window of the program and how a user opens it; a new dialog adds a row here.
struct Opening {
    const char* name;
    std::string settings;
    std::function<void(Program&)> open;  // null: the main window itself
    std::wstring caption;
};

void PrintTo(const Opening& o, std::ostream* os) {
    *os << o.name;
}

const Opening kOpenings[] = {
    {"MainWindow", "B1=12\r\nB2=64\r\n", nullptr, L""},
    {"WidthDialog", "", [](Program& p) { ClickControl(p, kWidthButtonIds[0]); }, L""},
    {"BitEditor12", "B1=12\r\n", [](Program& p) { ClickControl(p, kBinButtonIds[1]); }, L"Размер, бит: 12"},
    {"BitEditor64", "B2=64\r\n", [](Program& p) { ClickControl(p, kBinButtonIds[2]); }, L"Размер, бит: 64"},
    {"Keypad", "VirtKey=1\r\n", [](Program& p) { ClickControl(p, kHexEditIds[0]); }, L"Dialog"},
    {"CodeTable", "", [](Program& p) { SysCommand(p, IDM_KEYCODE); }, L""},
    {"About", "", [](Program& p) { SysCommand(p, IDM_ABOUTBOX); }, kAboutCaption},
    {"FloatView", "B0=64\r\n", [](Program& p) { OpenFloatView(p); }, L"binary64 (double)"},
    {"History", "", [](Program& p) { SysCommand(p, IDM_HISTORY); }, L"История"},
};

int ScreenDpi() {
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    return dpi;
}

class EveryWindow : public testing::TestWithParam<Opening> {};

TEST_P(EveryWindow, EachFocusableControlNamedApartAndInPlace) {
    const Opening& o = GetParam();
    SCOPED_TRACE(testing::Message() << "at " << ScreenDpi() << " DPI");
    Program program;
    HWND window = OpenWindow(program, o.settings, o.open, o.caption);
    ASSERT_TRUE(window);
    ExpectNamedApartAndInPlace(window);
    if (o.open) Close(window);
}

// A client that asks by DISPID (IDispatch::Invoke, as scripting clients do) hears what the
// properties say, for every control of the window.
TEST_P(EveryWindow, DispatchAgreesWithTheProperties) {
    const Opening& o = GetParam();
    Program program;
    HWND window = OpenWindow(program, o.settings, o.open, o.caption);
    ASSERT_TRUE(window);
    int controls = 0;
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const Heard properties = screenreader::Read(child);
        const Heard dispatched = screenreader::ReadByDispatch(child);
        SCOPED_TRACE(testing::Message() << "control " << ::GetDlgCtrlID(child) << ": " << Describe(properties));
        ASSERT_TRUE(dispatched.answered) << "no name by DISPID_ACC_NAME";
        EXPECT_EQ(Narrow(properties.name), Narrow(dispatched.name));
        EXPECT_EQ(RoleName(properties.role), RoleName(dispatched.role));
        EXPECT_EQ(StateNames(properties.state), StateNames(dispatched.state));
        // A success without a value (S_FALSE) reaches a dispatch client as an empty text.
        if (properties.hasValue) {
            EXPECT_TRUE(dispatched.hasValue) << "no value by DISPID_ACC_VALUE";
        }
        EXPECT_EQ(Narrow(properties.value), Narrow(dispatched.value));
        ++controls;
    }
    EXPECT_GT(controls, 0);
    if (o.open) Close(window);
}

// The program's names come with the system object's own enumeration of children and its
// services, which the clients of the system's objects rely on.
TEST_P(EveryWindow, TheSystemObjectsChildrenAndServicesStay) {
    const Opening& o = GetParam();
    Program program;
    HWND window = OpenWindow(program, o.settings, o.open, o.caption);
    ASSERT_TRUE(window);
    for (HWND control : screenreader::FocusableChildren(window)) {
        SCOPED_TRACE(testing::Message() << "control " << ::GetDlgCtrlID(control));
        EXPECT_TRUE(screenreader::Offers(control, IID_IEnumVARIANT));
        EXPECT_TRUE(screenreader::Offers(control, IID_IServiceProvider));
    }
    if (o.open) Close(window);
}

// In English too, each control that can take the focus has a name of its own and its place.
TEST_P(EveryWindow, EachFocusableControlNamedApartAndInPlaceInEnglish) {
    const Opening& o = GetParam();
    SCOPED_TRACE(testing::Message() << "at " << ScreenDpi() << " DPI");
    Program program;
    HWND window = OpenWindow(program, o.settings, o.open, o.caption, guitest::kEnglish);
    ASSERT_TRUE(window);
    ExpectNamedApartAndInPlace(window);
    if (o.open) Close(window);
}

// In English no name a screen reader hears is Cyrillic: neither the window's own (its frame and
// client area) nor any of its controls', hidden ones included. (The code table's rows are named
// after its characters, Windows-1251 by design: they are the list's children, not read here.)
TEST_P(EveryWindow, NoNameIsCyrillicInEnglish) {
    const Opening& o = GetParam();
    Program program;
    HWND window = OpenWindow(program, o.settings, o.open, o.caption, guitest::kEnglish);
    ASSERT_TRUE(window);
    std::string cyrillic;
    const auto hear = [&](HWND hwnd, LONG objectId, const std::string& what) {
        const Heard heard = screenreader::Read(hwnd, objectId);
        EXPECT_TRUE(heard.answered) << what << ": no object";
        if (guitest::HasCyrillic(heard.name)) cyrillic += "\n  " + what + ": \"" + Narrow(heard.name) + "\"";
    };
    hear(window, OBJID_WINDOW, "the window");
    hear(window, OBJID_CLIENT, "its client area");
    int controls = 0;
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        hear(child, OBJID_CLIENT, "control " + std::to_string(::GetDlgCtrlID(child)));
        ++controls;
    }
    EXPECT_GT(controls, 0);
    EXPECT_TRUE(cyrillic.empty()) << "Cyrillic names:" << cyrillic;
    if (o.open) Close(window);
}

INSTANTIATE_TEST_SUITE_P(Languages, InEachLanguage, testing::Values(guitest::kRussian, guitest::kEnglish),
                         LanguageName);

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, testing::ValuesIn(kOpenings),
                         [](const testing::TestParamInfo<Opening>& info) { return std::string(info.param.name); });

}  // namespace
