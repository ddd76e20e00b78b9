// The real program's windows other than the main window, in each of its languages. Started in
// English, none of them shows a Cyrillic letter in its caption, a control's text or a list's
// heading; the About window shows the English help text, the bit editor its English caption, the
// code table its English heading and the floating-point view each kind of number in English.
// Started in Russian, each shows its template's texts as it always did. (The history window's
// steps in either language are tested with the history window.)
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "framework/Utf8Text.h"
#include "gui/support/Language.h"
#include "gui/support/Program.h"
#include "gui/support/ProgramWindows.h"
#include "gui/support/RemoteList.h"
#include "res/resource.h"
#include "win32/resources/DialogTemplate.h"

namespace {

using guitest::Program;
using guitest::WindowOpening;

// A text as the failure messages show it.
std::string Utf8(const std::wstring& text) {
    return Utf8FromUtf16(text.c_str(), text.size());
}

std::string SettingsIn(LANGID language, const std::string& more) {
    const std::string start = language == guitest::kEnglish ? guitest::kEnglishSettings : "[Main]\r\n";
    return start + "Help=1\r\n" + more;
}

// Starts the program in `language` and opens the window; null (and a test failure) when it does
// not show with the caption of that language.
HWND StartAndOpen(Program& program, const WindowOpening& o, LANGID language) {
    program.WriteSettings(SettingsIn(language, o.settings));
    if (!program.Start()) return nullptr;
    o.open(program);
    if (testing::Test::HasFatalFailure()) return nullptr;
    HWND dialog = nullptr;
    guitest::WaitUntil([&] { return (dialog = program.FindDialog(nullptr)) != nullptr; });
    if (!dialog) {
        ADD_FAILURE() << "no window of the program opened";
        return nullptr;
    }
    const std::wstring caption = o.caption(language);
    guitest::WaitUntil([&] { return guitest::TextW(dialog) == caption; });
    EXPECT_EQ(Utf8(caption), Utf8(guitest::TextW(dialog))) << "caption";
    return dialog;
}

void Close(HWND dialog) {
    ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(guitest::WaitForWindowGone(dialog));
}

std::vector<HWND> Children(HWND dialog) {
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

bool IsList(HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return std::wstring(name) == WC_LISTVIEWW;
}

// Every heading of a report view, as its header shows it.
std::vector<std::wstring> Headings(HWND list) {
    guitest::RemoteList remote(list);
    const HWND header = reinterpret_cast<HWND>(::SendMessageW(list, LVM_GETHEADER, 0, 0));
    const int count = header ? static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    std::vector<std::wstring> headings;
    for (int column = 0; column < count; ++column) headings.push_back(remote.Heading(column));
    return headings;
}

std::string Joined(const std::vector<std::wstring>& texts) {
    std::string joined;
    for (const std::wstring& text : texts) joined += "\n  " + Utf8(text);
    return joined;
}

class WindowInEnglish : public testing::TestWithParam<WindowOpening> {};

TEST_P(WindowInEnglish, NoCyrillicLetterInItsCaptionControlsOrHeadings) {
    const WindowOpening& o = GetParam();
    Program program;
    HWND dialog = StartAndOpen(program, o, guitest::kEnglish);
    ASSERT_TRUE(dialog);
    const std::vector<std::wstring> cyrillic = guitest::CyrillicTextsIn(dialog);
    EXPECT_TRUE(cyrillic.empty()) << "Cyrillic texts:" << Joined(cyrillic);
    for (HWND child : Children(dialog)) {
        if (!IsList(child)) continue;
        for (const std::wstring& heading : Headings(child)) {
            EXPECT_FALSE(guitest::HasCyrillic(heading)) << "heading " << Utf8(heading);
        }
    }
    Close(dialog);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowInEnglish, testing::ValuesIn(guitest::kProgramWindows),
                         [](const testing::TestParamInfo<WindowOpening>& info) {
                             return std::string(info.param.name);
                         });

// Every control whose template has a text shows that text, and the caption is the template's
// where it has one: the Russian windows are as they always were.
class WindowInRussian : public testing::TestWithParam<WindowOpening> {};

TEST_P(WindowInRussian, ShowsItsTemplatesTexts) {
    const WindowOpening& o = GetParam();
    HMODULE file = ::LoadLibraryExW(guitest::ProgramFileUnderTest().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(file);
    const DialogTemplate t = LoadDialogTemplate(file, o.templateId);
    ::FreeLibrary(file);
    ASSERT_TRUE(t.found);

    Program program;
    HWND dialog = StartAndOpen(program, o, guitest::kRussian);
    ASSERT_TRUE(dialog);
    if (!t.caption.empty()) {
        EXPECT_EQ(t.caption, guitest::TextW(dialog));
    }
    const std::vector<HWND> children = Children(dialog);
    ASSERT_EQ(t.items.size(), children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        if (t.items[i].text.empty()) continue;
        EXPECT_EQ(Utf8(t.items[i].text), Utf8(guitest::SentText(children[i]))) << "control " << t.items[i].id;
    }
    Close(dialog);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowInRussian, testing::ValuesIn(guitest::kProgramWindows),
                         [](const testing::TestParamInfo<WindowOpening>& info) {
                             return std::string(info.param.name);
                         });

const WindowOpening& Opening(const char* name) {
    for (const WindowOpening& o : guitest::kProgramWindows) {
        if (std::string(o.name) == name) return o;
    }
    ADD_FAILURE() << "no window " << name;
    return guitest::kProgramWindows[0];
}

TEST(AboutInEnglish, ShowsTheWholeEnglishHelpText) {
    Program program;
    HWND about = StartAndOpen(program, Opening("About"), guitest::kEnglish);
    ASSERT_TRUE(about);
    const std::wstring english = guitest::ProgramText(IDS_ABOUT_HELP, guitest::kEnglish);
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(Utf8(english), Utf8(guitest::SentText(::GetDlgItem(about, IDC_ABOUT_HELP))));
    // As many lines as the Russian one, each ending in CR LF.
    const std::wstring russian = guitest::ProgramText(IDS_ABOUT_HELP, guitest::kRussian);
    auto lines = [](const std::wstring& text) {
        int count = 0;
        for (size_t at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at + 2)) ++count;
        return count;
    };
    EXPECT_EQ(17, lines(english));
    EXPECT_EQ(lines(russian), lines(english));
    EXPECT_EQ(L"\r\n", english.substr(english.size() - 2));
    Close(about);
}

TEST(CodeTableInEnglish, HeadsTheCodesColumnInEnglish) {
    Program program;
    HWND table = StartAndOpen(program, Opening("CodeTable"), guitest::kEnglish);
    ASSERT_TRUE(table);
    const std::vector<std::wstring> expected = {guitest::ProgramText(IDS_KEYCODE_CODE_HEADING, guitest::kEnglish),
                                                L"Hex", L"Chr"};
    EXPECT_EQ(expected, Headings(::GetDlgItem(table, IDC_KEYCODE_LIST)));
    Close(table);
}

// Each kind of number binary32 has, with the text of each language.
struct KindCase {
    const wchar_t* hex;
    UINT textId;
    const wchar_t* russian;
};

const KindCase kKinds[] = {
    {L"0", IDS_FLOAT_ZERO, L"ноль"},
    {L"1", IDS_FLOAT_SUBNORMAL, L"субнормальное число"},
    {L"3F800000", IDS_FLOAT_NORMAL, L"нормальное число"},
    {L"7F800000", IDS_FLOAT_INFINITY, L"бесконечность"},
    {L"7FC00000", IDS_FLOAT_QUIET_NAN, L"тихий NaN"},
    {L"7F800001", IDS_FLOAT_SIGNALLING_NAN, L"сигнальный NaN"},
};

class FloatKinds : public testing::TestWithParam<LANGID> {};

TEST_P(FloatKinds, EachKindInTheLanguage) {
    const LANGID language = GetParam();
    Program program;
    program.WriteSettings(SettingsIn(language, "B0=32\r\n"));
    ASSERT_TRUE(program.Start());
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(Utf8(c.hex));
        // Each case clicks into the HEX box again: a second click there within the double-click
        // time would be a double click, which gives an edit no focus.
        guitest::Pump(::GetDoubleClickTime() + 50);
        guitest::RowFloatView(program, c.hex);
        HWND view = program.WaitForDialog(L"binary32 (float)");
        ASSERT_TRUE(view);
        const std::wstring expected =
            language == guitest::kEnglish ? guitest::ProgramText(c.textId, guitest::kEnglish) : c.russian;
        EXPECT_EQ(Utf8(expected), Utf8(guitest::SentText(::GetDlgItem(view, IDC_FLOAT_KIND))));
        Close(view);
        ASSERT_TRUE(program.WaitForHandlerDone());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FloatKinds, testing::Values(guitest::kRussian, guitest::kEnglish),
                         [](const testing::TestParamInfo<LANGID>& info) {
                             return std::string(info.param == guitest::kEnglish ? "English" : "Russian");
                         });

}  // namespace
