// "English" in the real program: the item of the system menu and the context menu with its check
// mark, the settings key after each toggle and at the next start, the main window's texts, its row
// popup and program menu in English with no Cyrillic letter left, an error box in English, and
// back to the Russian texts at once, exactly as they were. Menus of another process cannot be read
// under Wine: they are compared with menus of the expected texts that this process shows.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "framework/Cp1251.h"
#include "gui/mainwindow/MainWindowSteps.h"
#include "gui/mainwindow/ProgramMenuSteps.h"
#include "gui/mainwindow/ReferencePopup.h"
#include "gui/mainwindow/RowPopupSteps.h"
#include "gui/mainwindow/SystemMenuSteps.h"
#include "gui/support/Language.h"
#include "gui/support/ScreenPixels.h"
#include "res/resource.h"

namespace {

using guitest::kEnglish;
using guitest::kRussian;
using guitest::Program;
using guitest::ProgramText;
using namespace mainwindow;

// Row 3 of width 32: every item of its popup is available while the clipboard holds text.
constexpr int kPopupRow = 3;
constexpr char kOptions[] = "B3=32\r\nVirtKey=1\r\n";

std::string Settings(bool english) {
    return english ? std::string(guitest::kEnglishSettings) + kOptions : std::string("[Main]\r\n") + kOptions;
}

// The main window's texts that the string tables give, by control.
struct TableText {
    int control;
    UINT text;
};
constexpr TableText kWindowTexts[] = {
    {IDC_LABEL_BITS, IDS_MAIN_BITS_LABEL},           {IDC_GROUP_COMMAND, IDS_MAIN_COMMAND_GROUP},
    {IDC_LABEL_OPERANDS, IDS_MAIN_OPERANDS_LABEL},   {IDC_GROUP_SHIFT, IDS_MAIN_SHIFT_GROUP},
    {IDC_GROUP_BIT_COUNT, IDS_MAIN_BIT_COUNT_GROUP}, {IDC_LABEL_HELP, IDS_MAIN_HELP_LABEL},
};

bool ShowsTextsIn(const Program& program, LANGID language) {
    for (const TableText& t : kWindowTexts) {
        if (program.Text(t.control) != ProgramText(t.text, language)) return false;
    }
    return true;
}

// Waits until every table text of the window is the language's; a failure names those that are not.
void ExpectWindowTextsIn(const Program& program, LANGID language) {
    if (guitest::WaitUntil([&] { return ShowsTextsIn(program, language); })) return;
    for (const TableText& t : kWindowTexts) {
        EXPECT_EQ(FromUtf16(ProgramText(t.text, language)), FromUtf16(program.Text(t.control)))
            << "control " << t.control;
    }
}

void ExpectNoCyrillic(const Program& program) {
    for (const std::wstring& text : guitest::CyrillicTextsIn(program.Window())) {
        ADD_FAILURE() << "Cyrillic left: " << FromUtf16(text).GetString();
    }
}

// The program's items of the system menu and the context menu, in their order; keep on top and
// signed DEC off, the keypad on.
std::vector<ReferenceItem> ProgramMenuItems(LANGID language, bool englishChecked) {
    return {{ProgramText(IDS_ABOUTBOX, language)},
            {ProgramText(IDS_MENU_KEYCODE, language)},
            {ProgramText(IDS_MENU_VIRTKEY, language), false, true},
            {ProgramText(IDS_MENU_ONTOP, language)},
            {ProgramText(IDS_MENU_SIGNEDDEC, language)},
            {ProgramText(IDS_MENU_ENGLISH, language), false, englishChecked},
            {ProgramText(IDS_MENU_HISTORY, language)}};
}

// The row popup with every item available.
std::vector<ReferenceItem> RowPopupItems(LANGID language) {
    const auto item = [&](UINT id) { return ReferenceItem{ProgramText(id, language)}; };
    return {item(IDS_ROW_MENU_CLEAR),
            item(IDS_ROW_MENU_FILL),
            item(IDS_ROW_MENU_INVERT),
            {nullptr},
            item(IDS_ROW_MENU_REVERSE_BYTES),
            item(IDS_ROW_MENU_REVERSE_BITS),
            {nullptr},
            item(IDS_ROW_MENU_COPY_HEX),
            item(IDS_ROW_MENU_COPY_DEC),
            item(IDS_ROW_MENU_COPY_BIN),
            item(IDS_ROW_MENU_PASTE),
            {nullptr},
            item(IDS_ROW_MENU_FLOAT)};
}

// The context menu, opened by a right click on the window's background (a label lets it through).
// The window is brought to the front first: just after another menu has closed, the program's
// thread may not yet have its activation and focus back, and keys for the menu would go nowhere.
HWND OpenContextMenu(Program& program) {
    guitest::Pump(::GetDoubleClickTime() + 50);
    if (!program.BringToFront() || !guitest::RightClick(program.Control(IDC_LABEL_BIN))) return nullptr;
    return WhenShown(program.WaitForPopupMenu());
}

// "English" is the context menu's last item but one.
bool ChooseEnglishFromContextMenu(Program& program) {
    HWND menu = OpenContextMenu(program);
    if (!menu) return false;
    ShownItem item;
    if (!StepTo(menu, VK_UP, &item) || !StepTo(menu, VK_UP, &item)) return false;
    guitest::PressKey(VK_RETURN);
    return guitest::WaitForWindowGone(menu);
}

bool EnglishCheckedInContextMenu(Program& program, bool* checked) {
    if (!program.BringToFront()) return false;
    const std::vector<ShownItem> items =
        ReadContextMenu(program, [&] { return guitest::RightClick(program.Control(IDC_LABEL_BIN)); });
    if (items.size() < 2) return false;
    *checked = items[items.size() - 2].ShowsCheckMark();
    return true;
}

void ExpectCheckMarks(Program& program, bool checked) {
    SCOPED_TRACE(checked ? "English checked" : "English not checked");
    ExpectSystemMenuCheckMark(program, kEnglishFromLast, checked);
    bool inContextMenu = !checked;
    ASSERT_TRUE(EnglishCheckedInContextMenu(program, &inContextMenu));
    EXPECT_EQ(checked, inContextMenu) << "the context menu's item";
}

bool CloseProgram(Program& program) {
    ::PostMessageW(program.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    return program.WaitForExit();
}

// What the screen shows of an open popup of the program once it has painted, the pointer off it.
bool CaptureProgramPopup(HWND popup, guitest::ScreenPixels* picture) {
    return popup && MovePointerOffPopup(popup) && CapturePainted(popup, picture);
}

bool CaptureContextMenu(Program& program, guitest::ScreenPixels* picture) {
    HWND menu = OpenContextMenu(program);
    const bool captured = CaptureProgramPopup(menu, picture);
    if (menu) CloseMenu(menu);
    return captured;
}

bool CaptureRowPopup(const Program& program, guitest::ScreenPixels* picture) {
    guitest::PopupOnScreen shown;
    HWND popup = OpenPopup(program, kPopupRow, &shown);
    const bool captured = CaptureProgramPopup(popup, picture);
    if (popup) CloseMenu(popup);
    return captured;
}

// The system menu with nothing highlighted; the click on a label ends the caption's menu mode.
bool CaptureSystemMenu(const Program& program, guitest::ScreenPixels* picture) {
    HWND menu = OpenSystemMenu(program);
    const bool captured = CaptureProgramPopup(menu, picture);
    if (menu) CloseMenu(menu);
    guitest::Click(program.Control(IDC_LABEL_BIN));
    return captured;
}

void ExpectContextMenuLooksAs(Program& program, const std::vector<ReferenceItem>& items) {
    guitest::ScreenPixels reference;
    ASSERT_TRUE(CaptureReferencePopup(items, &reference));
    ASSERT_TRUE(program.BringToFront());
    HWND menu = OpenContextMenu(program);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(MovePointerOffPopup(menu));
    ExpectPopupLooksAs(menu, reference);
    ASSERT_TRUE(CloseMenu(menu));
}

void ExpectRowPopupLooksAs(Program& program, const std::vector<ReferenceItem>& items) {
    ASSERT_TRUE(guitest::SetClipboardText(L"1"));
    guitest::ScreenPixels reference;
    ASSERT_TRUE(CaptureReferencePopup(items, &reference));
    ASSERT_TRUE(program.BringToFront());
    guitest::PopupOnScreen shown;
    HWND popup = OpenPopup(program, kPopupRow, &shown);
    ASSERT_TRUE(popup);
    ExpectPopupLooksAs(popup, reference);
    ASSERT_TRUE(CloseMenu(popup));
}

// The system menu's program items look as the context menu's, which looks as the reference.
void ExpectProgramMenusLookAs(Program& program, LANGID language, bool englishChecked) {
    SCOPED_TRACE(language == kEnglish ? "program menus in English" : "program menus in Russian");
    ExpectContextMenuLooksAs(program, ProgramMenuItems(language, englishChecked));
    const std::vector<ShownItem> context =
        ReadContextMenu(program, [&] { return guitest::RightClick(program.Control(IDC_LABEL_BIN)); });
    ExpectTheSystemMenusItems(
        context, [&] { return OpenSystemMenu(program); }, [&] { guitest::Click(program.Control(IDC_LABEL_BIN)); });
}

// --- the window as it stands -----------------------------------------------------------------

struct ControlSeen {
    int id;
    std::wstring className;
    std::wstring text;
    RECT place;  // relative to the window
    bool operator==(const ControlSeen& o) const {
        return id == o.id && className == o.className && text == o.text && ::EqualRect(&place, &o.place);
    }
};

// The caption, then every control in z-order with its class, text and place.
std::vector<ControlSeen> ControlsOf(HWND window) {
    RECT frame = {};
    ::GetWindowRect(window, &frame);
    std::vector<ControlSeen> seen = {{0, L"caption", guitest::SentText(window), RECT{}}};
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[64] = {};
        ::GetClassNameW(child, className, 64);
        RECT place = {};
        ::GetWindowRect(child, &place);
        ::OffsetRect(&place, -frame.left, -frame.top);
        seen.push_back({::GetDlgCtrlID(child), className, guitest::SentText(child), place});
    }
    return seen;
}

void ExpectSameControls(const std::vector<ControlSeen>& before, const std::vector<ControlSeen>& now) {
    ASSERT_EQ(before.size(), now.size());
    for (size_t i = 0; i < before.size(); ++i) {
        const ControlSeen& b = before[i];
        const ControlSeen& n = now[i];
        EXPECT_TRUE(b == n) << "control " << b.id << " \"" << FromUtf16(b.text).GetString() << "\" at " << b.place.left
                            << "," << b.place.top << "-" << b.place.right << "," << b.place.bottom << " is now " << n.id
                            << " \"" << FromUtf16(n.text).GetString() << "\" at " << n.place.left << "," << n.place.top
                            << "-" << n.place.right << "," << n.place.bottom;
    }
}

// The window as the screen shows it once two looks a moment apart agree, the pointer away from it.
bool CaptureWindow(const Program& program, guitest::ScreenPixels* picture) {
    const RECT frame = program.WindowRect();
    if (!guitest::MoveCursor(POINT{frame.right + 40, frame.bottom + 40})) return false;
    guitest::ScreenPixels previous;
    return guitest::WaitUntil([&] {
        if (!picture->Capture(program.WindowRect())) return false;
        const bool steady = Differing(previous, *picture) == 0;
        previous = *picture;
        return steady;
    });
}

// --- the tests -------------------------------------------------------------------------------

TEST(MainWindowEnglish, TheItemsCheckMarkAndTheSettingFollowEachToggleAndARestart) {
    Program program;
    ASSERT_TRUE(program.WriteSettings(Settings(false)));
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.BringToFront());
    ExpectWindowTextsIn(program, kRussian);
    ExpectCheckMarks(program, false);

    // On from the system menu: written at once, the window in English.
    ASSERT_TRUE(ChooseFromSystemMenu(program, kEnglishFromLast));
    EXPECT_TRUE(program.WaitForSetting("Main", "Language", "en"));
    ExpectWindowTextsIn(program, kEnglish);
    ExpectCheckMarks(program, true);

    // Off from the context menu.
    ASSERT_TRUE(ChooseEnglishFromContextMenu(program));
    EXPECT_TRUE(program.WaitForSetting("Main", "Language", "ru"));
    ExpectWindowTextsIn(program, kRussian);
    ExpectCheckMarks(program, false);

    // On again, kept over a restart.
    ASSERT_TRUE(ChooseEnglishFromContextMenu(program));
    EXPECT_TRUE(program.WaitForSetting("Main", "Language", "en"));
    ASSERT_TRUE(CloseProgram(program));
    EXPECT_EQ("en", guitest::IniValue(program.ReadSettings(), "Main", "Language").value_or("missing"));
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.BringToFront());
    ExpectWindowTextsIn(program, kEnglish);
    ExpectNoCyrillic(program);
    ExpectCheckMarks(program, true);
    EXPECT_TRUE(CloseProgram(program));
}

TEST(MainWindowEnglish, AStartInEnglishLeavesNoCyrillicInTheWindowNorInItsMenus) {
    Program program;
    ASSERT_TRUE(program.WriteSettings(Settings(true)));
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.BringToFront());
    ExpectWindowTextsIn(program, kEnglish);
    ExpectNoCyrillic(program);
    ExpectProgramMenusLookAs(program, kEnglish, true);
    ExpectRowPopupLooksAs(program, RowPopupItems(kEnglish));
    // The tables' English texts themselves hold no Cyrillic letter.
    for (const ReferenceItem& item : RowPopupItems(kEnglish)) {
        if (item.text) {
            EXPECT_FALSE(guitest::HasCyrillic(item.text)) << FromUtf16(item.text).GetString();
        }
    }
    for (const ReferenceItem& item : ProgramMenuItems(kEnglish, true)) {
        EXPECT_FALSE(guitest::HasCyrillic(item.text)) << FromUtf16(item.text).GetString();
    }
    EXPECT_TRUE(CloseProgram(program));
}

// A command that finds no number in its box: the error box says so in English. (Without the
// keypad, which a click into the box would open.)
TEST(MainWindowEnglish, AnErrorBoxInEnglish) {
    Program program;
    ASSERT_TRUE(program.WriteSettings(guitest::kEnglishSettings));
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.BringToFront());
    ASSERT_TRUE(TypeInto(program, IDC_CONSTANT, L""));
    ASSERT_TRUE(guitest::Click(program.Control(IDC_DIV)));
    ExpectErrorBox(program, BadNumberText(kEnglish), ErrorCaption(kEnglish));
    EXPECT_FALSE(guitest::HasCyrillic(ErrorCaption(kEnglish)));
    EXPECT_FALSE(guitest::HasCyrillic(BadNumberText(kEnglish)));
    EXPECT_TRUE(CloseProgram(program));
}

// Chosen while the window is open: everything in English at once, as in a window started so.
TEST(MainWindowEnglish, ChosenWhileOpenTheWindowAndItsMenusAreEnglishAtOnce) {
    Program program;
    ASSERT_TRUE(program.WriteSettings(Settings(false)));
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.BringToFront());
    ASSERT_TRUE(ChooseFromSystemMenu(program, kEnglishFromLast));
    ExpectWindowTextsIn(program, kEnglish);
    EXPECT_TRUE(guitest::WaitUntil([&] { return guitest::CyrillicTextsIn(program.Window()).empty(); }));
    ExpectNoCyrillic(program);
    ExpectProgramMenusLookAs(program, kEnglish, true);
    ExpectRowPopupLooksAs(program, RowPopupItems(kEnglish));
    const std::vector<ControlSeen> toggled = ControlsOf(program.Window());
    EXPECT_TRUE(CloseProgram(program));

    // A window started in English shows the same texts at the same places.
    Program started;
    ASSERT_TRUE(started.WriteSettings(Settings(true)));
    ASSERT_TRUE(started.Start());
    ExpectSameControls(ControlsOf(started.Window()), toggled);
    EXPECT_TRUE(CloseProgram(started));
}

// Every text of the window and of its menus as it was before English was chosen, and as the screen
// showed the window then.
TEST(MainWindowEnglish, ChosenOffEverythingIsBackAtOnceExactlyAsBefore) {
    Program program;
    ASSERT_TRUE(program.WriteSettings(Settings(false)));
    ASSERT_TRUE(guitest::SetClipboardText(L"1"));
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.BringToFront());
    ExpectProgramMenusLookAs(program, kRussian, false);
    guitest::ScreenPixels contextBefore, systemBefore, rowBefore, windowBefore;
    ASSERT_TRUE(CaptureContextMenu(program, &contextBefore));
    ASSERT_TRUE(CaptureSystemMenu(program, &systemBefore));
    ASSERT_TRUE(CaptureRowPopup(program, &rowBefore));
    const std::vector<ControlSeen> controlsBefore = ControlsOf(program.Window());
    ASSERT_TRUE(CaptureWindow(program, &windowBefore));

    ASSERT_TRUE(ChooseFromSystemMenu(program, kEnglishFromLast));
    ExpectWindowTextsIn(program, kEnglish);
    ASSERT_TRUE(ChooseEnglishFromContextMenu(program));
    ExpectWindowTextsIn(program, kRussian);
    EXPECT_TRUE(program.WaitForSetting("Main", "Language", "ru"));

    ExpectSameControls(controlsBefore, ControlsOf(program.Window()));
    guitest::ScreenPixels contextNow, systemNow, rowNow, windowNow;
    ASSERT_TRUE(CaptureContextMenu(program, &contextNow));
    EXPECT_TRUE(ShowsTheMiddleOf(contextBefore, contextNow)) << Differing(contextBefore, contextNow) << " differ";
    ASSERT_TRUE(CaptureSystemMenu(program, &systemNow));
    EXPECT_TRUE(ShowsTheMiddleOf(systemBefore, systemNow)) << Differing(systemBefore, systemNow) << " differ";
    ASSERT_TRUE(CaptureRowPopup(program, &rowNow));
    EXPECT_TRUE(ShowsTheMiddleOf(rowBefore, rowNow)) << Differing(rowBefore, rowNow) << " differ";
    ASSERT_TRUE(CaptureWindow(program, &windowNow));
    EXPECT_EQ(0, Differing(windowBefore, windowNow)) << "pixels of the window differ";
    EXPECT_TRUE(CloseProgram(program));
}

}  // namespace
