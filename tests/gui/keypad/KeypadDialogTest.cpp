// CVirtKey opened from a box of the host: its keys, the decimal keypad, what "ОК" makes of the
// field, and what it does with IDOK and F1.
#include <gtest/gtest.h>

#include "KeypadHost.h"
#include "KeypadHostIds.h"
#include "framework/Cp1251.h"
#include "gui/support/GuiTest.h"
#include "res/resource.h"

namespace {

using Events = std::vector<std::string>;
using namespace keypadtest;

std::string Utf8(const std::wstring& text) {
    std::string out(
        static_cast<size_t>(::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &out[0], static_cast<int>(out.size()), nullptr, nullptr);
    out.pop_back();
    return out;
}

// Each key appends its own character, the letters as capitals, in the order they are pressed.
TEST(Keypad, EveryKeyAppendsItsCharacter) {
    CKeypadHost host;
    host.m_keypadOption = 1;
    RunHost(host, [&](HWND hwnd) {
        HWND box = ::GetDlgItem(hwnd, IDC_HOST_HEX);
        HWND keypad = ClickToOpenKeypad(box);
        ASSERT_TRUE(keypad);
        for (int id = IDC_KEYPAD_KEY_F; id >= IDC_KEYPAD_KEY_1; --id) ClickControl(keypad, id);
        WaitForText(::GetDlgItem(keypad, IDC_KEYPAD_TEXT), L"FEDCBA0987654321");
        EXPECT_EQ(L"FEDCBA0987654321", guitest::DlgItemTextW(keypad, IDC_KEYPAD_TEXT));
        ClickControl(keypad, IDC_KEYPAD_OK);
        WaitKeypadClosed(keypad);
        WaitForText(box, L"FEDCBA0987654321");
        EXPECT_EQ(L"FEDCBA0987654321", Text(box));
    });
}

// A box whose source is not FromHex gets the decimal keypad: the six letters greyed, the digits
// not; whatever is typed with the keyboard still goes through, and Enter presses "ОК".
TEST(Keypad, DecimalBoxesGetTheLettersGreyed) {
    struct Case {
        int box;
        const char* expectedEvent;
    };
    const Case cases[] = {
        {IDC_HOST_DEC, "edited 2 0 '12' inside the click"},
        {IDC_HOST_PARAM, "edited 12 0 '12' inside the click"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        CKeypadHost host;
        host.m_keypadOption = 1;
        RunHost(host, [&](HWND hwnd) {
            HWND box = ::GetDlgItem(hwnd, c.box);
            HWND keypad = ClickToOpenKeypad(box);
            ASSERT_TRUE(keypad);
            for (int id = IDC_KEYPAD_KEY_1; id <= IDC_KEYPAD_KEY_F; ++id) {
                EXPECT_EQ(id < IDC_KEYPAD_KEY_1 + 10, Enabled(keypad, id)) << id;
            }
            ClickControl(keypad, IDC_KEYPAD_KEY_1 + 10);  // "A", greyed: nothing happens
            EXPECT_EQ(L"", guitest::DlgItemTextW(keypad, IDC_KEYPAD_TEXT));

            guitest::TypeText(L" 12 ");
            guitest::PressKey(VK_RETURN);
            WaitKeypadClosed(keypad);
            WaitForText(box, L"12");
            EXPECT_EQ(L"12", Text(box));
        });
        EXPECT_EQ((Events{c.expectedEvent}), EditedEvents(host));
    }
}

// "ОК" trims space and the control characters 9 to 13 at both ends and keeps everything else:
// case, inner blanks, characters no number has, the no-break space, Cyrillic. An empty field
// empties the box, and the host is told all the same.
TEST(Keypad, OkTrimsTheBlanksAroundAndPassesEverythingElse) {
    struct Case {
        const wchar_t* field;  // typed, or set when it holds control characters
        bool typed;
        const wchar_t* box;
    };
    const Case cases[] = {
        {L" 12 ", true, L"12"},
        {L"   ff 0x1g  ", true, L"ff 0x1g"},
        {L"-7,5 + z", true, L"-7,5 + z"},
        {L"\u00A042\u00A0", true, L"\u00A042\u00A0"},
        {L"Жёлтый", true, L"Жёлтый"},
        {L"\t\v\f 9 \t\v\f", false, L"9"},
        {L"", true, L""},
        {L"   ", true, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.field));
        CKeypadHost host;
        host.m_keypadOption = 1;
        RunHost(host, [&](HWND hwnd) {
            HWND box = ::GetDlgItem(hwnd, IDC_HOST_DEC);
            SetText(box, L"99");
            HWND keypad = ClickToOpenKeypad(box);
            ASSERT_TRUE(keypad);
            HWND field = ::GetDlgItem(keypad, IDC_KEYPAD_TEXT);
            if (c.typed) {
                guitest::TypeText(c.field);
            } else {
                SetText(field, c.field);
            }
            WaitForText(field, c.field);
            ASSERT_EQ(c.field, Text(field));
            ClickControl(keypad, IDC_KEYPAD_OK);
            WaitKeypadClosed(keypad);
            WaitForText(box, c.box);
            EXPECT_EQ(c.box, Text(box));
        });
        const std::string expected = std::string("edited 2 0 '") + FromUtf16(c.box).GetString() + "' inside the click";
        EXPECT_EQ(Events{expected}, EditedEvents(host));
    }
}

// A key goes to the end of the field even when the caret or a selection is elsewhere.
TEST(Keypad, AKeyAppendsAtTheEndWhateverTheCaretOrSelection) {
    CKeypadHost host;
    host.m_keypadOption = 1;
    RunHost(host, [&](HWND hwnd) {
        HWND box = ::GetDlgItem(hwnd, IDC_HOST_HEX);
        HWND keypad = ClickToOpenKeypad(box);
        ASSERT_TRUE(keypad);
        HWND field = ::GetDlgItem(keypad, IDC_KEYPAD_TEXT);
        guitest::TypeText(L"123");
        guitest::PressKey(VK_HOME);
        guitest::KeyDown(VK_SHIFT);
        guitest::PressKey(VK_RIGHT);
        guitest::KeyUp(VK_SHIFT);
        DWORD start = 0, end = 0;
        guitest::WaitUntil([&] {
            ::SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            return start == 0 && end == 1;
        });
        ASSERT_EQ(0u, start);  // "1" selected
        ASSERT_EQ(1u, end);
        ClickControl(keypad, IDC_KEYPAD_KEY_1 + 10);  // "A"
        WaitForText(field, L"123A");
        EXPECT_EQ(L"123A", Text(field));

        guitest::Click(field);  // focus back in the field, caret in its middle
        guitest::PressKey(VK_HOME);
        guitest::PressKey(VK_RIGHT);
        guitest::WaitForUiIdle();
        ClickControl(keypad, IDC_KEYPAD_KEY_1 + 11);  // "B"
        WaitForText(field, L"123AB");
        EXPECT_EQ(L"123AB", Text(field));

        ClickControl(keypad, IDC_KEYPAD_OK);
        WaitKeypadClosed(keypad);
        WaitForText(box, L"123AB");
        EXPECT_EQ(L"123AB", Text(box));
    });
}

// No control of the keypad carries IDOK, and an IDOK command does not close it: only "ОК" does.
TEST(Keypad, AnIdOkCommandNeitherClosesNorAccepts) {
    CKeypadHost host;
    host.m_keypadOption = 1;
    RunHost(host, [&](HWND hwnd) {
        HWND box = ::GetDlgItem(hwnd, IDC_HOST_HEX);
        SetText(box, L"5");
        HWND keypad = ClickToOpenKeypad(box);
        ASSERT_TRUE(keypad);
        EXPECT_EQ(nullptr, ::GetDlgItem(keypad, IDOK));
        ClickControl(keypad, IDC_KEYPAD_KEY_1);
        ::PostMessageW(keypad, WM_COMMAND, IDOK, 0);
        guitest::WaitForUiIdle();
        EXPECT_TRUE(::IsWindowVisible(keypad));
        EXPECT_EQ(L"1", guitest::DlgItemTextW(keypad, IDC_KEYPAD_TEXT));
        guitest::PressKey(VK_ESCAPE);
        WaitKeypadClosed(keypad);
        EXPECT_EQ(L"5", Text(box));
    });
    EXPECT_EQ(Events{}, EditedEvents(host));
}

// F1 in the host reaches the host's WM_HELP; F1 in the keypad, from the field or from a key,
// reaches nobody.
TEST(Keypad, F1InTheKeypadReachesNobody) {
    CKeypadHost host;
    RunHost(host, [&](HWND hwnd) {
        HWND box = ::GetDlgItem(hwnd, IDC_HOST_HEX);
        guitest::Click(box);  // option off: focus into the box
        guitest::PressKey(VK_F1);
        guitest::WaitUntil([&] { return host.log.Events().size() >= 2; });
        EXPECT_EQ((Events{"setfocus 1015", "help"}), host.log.Take());

        ::SendMessageW(hwnd, kSetKeypadOption, 1, 0);
        guitest::FocusControl(::GetDlgItem(hwnd, IDC_HOST_OTHER));
        HWND keypad = ClickToOpenKeypad(::GetDlgItem(hwnd, IDC_HOST_DEC));
        ASSERT_TRUE(keypad);
        guitest::WaitUntil([&] { return guitest::FocusedWindow(keypad) == ::GetDlgItem(keypad, IDC_KEYPAD_TEXT); });
        ASSERT_EQ(::GetDlgItem(keypad, IDC_KEYPAD_TEXT), guitest::FocusedWindow(keypad));
        guitest::PressKey(VK_F1);
        guitest::WaitForUiIdle();
        ClickControl(keypad, IDC_KEYPAD_KEY_1);
        guitest::WaitUntil([&] { return guitest::FocusedWindow(keypad) == ::GetDlgItem(keypad, IDC_KEYPAD_KEY_1); });
        ASSERT_EQ(::GetDlgItem(keypad, IDC_KEYPAD_KEY_1), guitest::FocusedWindow(keypad));
        guitest::PressKey(VK_F1);
        guitest::WaitForUiIdle();
        EXPECT_TRUE(::IsWindowVisible(keypad));
        guitest::PressKey(VK_ESCAPE);
        WaitKeypadClosed(keypad);
    });
    for (const std::string& event : host.log.Events()) EXPECT_NE("help", event);
}

}  // namespace
