// The main window in either language at the display's scaling (the test command runs this program
// at 96, 144 and 192 DPI): laid out alike in either language, so that a change needs no new layout.
// (Its texts whole in each language, and after each change, are checked with the other windows'.)
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "LayoutCheck.h"
#include "app/MainWindowControls.h"
#include "framework/Cp1251.h"
#include "gui/support/Language.h"
#include "gui/support/Program.h"
#include "res/resource.h"

namespace {

using guitest::Program;

// Row 0 of width 64, its binary form a value rather than a caption.
constexpr char kRows[] = "B0=64\r\n";

std::string Settings(bool english) {
    return (english ? std::string(guitest::kEnglishSettings) : std::string("[Main]\r\n")) + kRows;
}

// The texts of the window's own labels show the language: " Команда: " or its English row.
bool ShowsLanguage(const Program& program, LANGID language) {
    return program.Text(IDC_GROUP_COMMAND) == guitest::ProgramText(IDS_MAIN_COMMAND_GROUP, language) &&
           program.Text(IDC_LABEL_HELP) == guitest::ProgramText(IDS_MAIN_HELP_LABEL, language);
}

// The item as the menus give it: its command, handled by the window's own thread.
void ToggleEnglish(const Program& program, LANGID to) {
    ::PostMessageW(program.Window(), WM_SYSCOMMAND, IDM_ENGLISH, 0);
    EXPECT_TRUE(guitest::WaitUntil([&] { return ShowsLanguage(program, to); }))
        << "the window did not change to " << (to == guitest::kEnglish ? "English" : "Russian");
}

// Every control's place in the window's client area, in z-order.
std::vector<RECT> Places(HWND window) {
    std::vector<RECT> places;
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        RECT place = {};
        ::GetWindowRect(child, &place);
        ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        places.push_back(place);
    }
    return places;
}

bool CloseProgram(Program& program) {
    ::PostMessageW(program.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    return program.WaitForExit();
}

// A window started in English has the size and the control places of one started in Russian, and
// a change of language moves nothing.
TEST(ScalingInEnglish, MainWindowLaidOutAlikeInEitherLanguage) {
    std::vector<RECT> places[2];
    RECT clients[2] = {};
    for (const bool english : {false, true}) {
        Program program;
        ASSERT_TRUE(program.WriteSettings(Settings(english)));
        ASSERT_TRUE(program.Start());
        places[english] = Places(program.Window());
        ::GetClientRect(program.Window(), &clients[english]);
        ToggleEnglish(program, english ? guitest::kRussian : guitest::kEnglish);
        const std::vector<RECT> toggled = Places(program.Window());
        ASSERT_EQ(places[english].size(), toggled.size());
        for (size_t i = 0; i < toggled.size(); ++i) {
            EXPECT_TRUE(::EqualRect(&places[english][i], &toggled[i])) << "control " << i << " moved at the change";
        }
        EXPECT_TRUE(CloseProgram(program));
    }
    EXPECT_TRUE(::EqualRect(&clients[0], &clients[1]))
        << clients[0].right << "x" << clients[0].bottom << " and " << clients[1].right << "x" << clients[1].bottom;
    ASSERT_EQ(places[0].size(), places[1].size());
    for (size_t i = 0; i < places[0].size(); ++i) {
        const RECT& r = places[0][i];
        const RECT& e = places[1][i];
        EXPECT_TRUE(::EqualRect(&r, &e)) << "control " << i << ": " << r.left << "," << r.top << "-" << r.right << ","
                                         << r.bottom << " in Russian, " << e.left << "," << e.top << "-" << e.right
                                         << "," << e.bottom << " in English";
    }
}

}  // namespace
