// CEditV in a host dialog: what a real click on a box does with the keypad option off and on,
// what reaches the notify window, and when.
#include <gtest/gtest.h>

#include "KeypadHost.h"
#include "KeypadHostIds.h"
#include "gui/support/GuiTest.h"
#include "res/resource.h"

namespace {

using Events = std::vector<std::string>;
using namespace keypadtest;

// With the option off a click is an ordinary edit click: focus and caret where the click was.
TEST(KeypadEdit, OptionOffAClickPlacesTheCaretAndOpensNothing) {
    CKeypadHost host;
    RunHost(host, [&](HWND hwnd) {
        for (int id : {IDC_HOST_HEX, IDC_HOST_DEC, IDC_HOST_PARAM}) {
            SCOPED_TRACE(id);
            HWND box = ::GetDlgItem(hwnd, id);
            SetText(box, L"12345");
            guitest::FocusControl(::GetDlgItem(hwnd, IDC_HOST_OTHER));
            const LRESULT at = ::SendMessageW(box, EM_POSFROMCHAR, 2, 0);
            RECT client;
            ::GetClientRect(box, &client);
            guitest::ClickClient(box, POINT{static_cast<short>(LOWORD(at)) + 1, client.bottom / 2});
            guitest::WaitForUiIdle();

            // Nothing opens: a keypad on its way would have disabled the host (it is modal).
            EXPECT_EQ(nullptr, OpenKeypadNow());
            EXPECT_TRUE(::IsWindowEnabled(hwnd));
            EXPECT_EQ(box, guitest::FocusedWindow(hwnd));
            DWORD start = 0, end = 0;
            ::SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            EXPECT_EQ(2u, start);
            EXPECT_EQ(2u, end);
            EXPECT_EQ(L"12345", Text(box));
        }
    });
    EXPECT_EQ(Events{}, EditedEvents(host));
}

// The whole way of one entry: keypad opened by the click, "1", "F", "ОК", the box rewritten and
// the host told while the click is still being handled.
TEST(KeypadEdit, HexBoxEntryReplacesTheTextThenNotifiesDuringTheClick) {
    CKeypadHost host;
    host.m_keypadOption = 1;
    RunHost(host, [&](HWND hwnd) {
        HWND box = ::GetDlgItem(hwnd, IDC_HOST_HEX);
        SetText(box, L"77");
        HWND keypad = ClickToOpenKeypad(box);
        ASSERT_TRUE(keypad);
        EXPECT_FALSE(::IsWindowEnabled(hwnd));  // modal
        EXPECT_EQ(L"", guitest::DlgItemTextW(keypad, IDC_KEYPAD_TEXT));
        for (int id = IDC_KEYPAD_KEY_1; id <= IDC_KEYPAD_KEY_F; ++id) EXPECT_TRUE(Enabled(keypad, id)) << id;

        ClickControl(keypad, IDC_KEYPAD_KEY_1);
        ClickControl(keypad, IDC_KEYPAD_KEY_F);
        WaitForText(::GetDlgItem(keypad, IDC_KEYPAD_TEXT), L"1F");
        EXPECT_EQ(L"1F", guitest::DlgItemTextW(keypad, IDC_KEYPAD_TEXT));
        EXPECT_EQ(L"77", Text(box));  // nothing reaches the box before "ОК"
        ClickControl(keypad, IDC_KEYPAD_OK);
        WaitKeypadClosed(keypad);

        WaitForText(box, L"1F");
        EXPECT_EQ(L"1F", Text(box));
    });
    EXPECT_EQ((Events{"edited 2 1 '1F' inside the click"}), EditedEvents(host));
}

// The box takes the focus before the keypad opens (so the box that had it commits first), and
// has it again when the keypad is gone.
TEST(KeypadEdit, TheClickedBoxTakesTheFocusBeforeTheKeypadOpens) {
    CKeypadHost host;
    RunHost(host, [&](HWND hwnd) {
        HWND dec = ::GetDlgItem(hwnd, IDC_HOST_DEC);
        HWND hex = ::GetDlgItem(hwnd, IDC_HOST_HEX);
        guitest::Click(dec);  // option still off: an ordinary click
        guitest::WaitUntil([&] { return guitest::FocusedWindow(hwnd) == dec; });
        ASSERT_EQ(dec, guitest::FocusedWindow(hwnd));
        ::SendMessageW(hwnd, kSetKeypadOption, 1, 0);
        host.log.Take();

        HWND keypad = ClickToOpenKeypad(hex);
        ASSERT_TRUE(keypad);
        guitest::WaitUntil([&] { return host.log.Events().size() >= 3; });
        EXPECT_EQ((Events{"killfocus 1016", "setfocus 1015", "killfocus 1015"}), host.log.Take());
        EXPECT_EQ(::GetDlgItem(keypad, IDC_KEYPAD_TEXT), guitest::FocusedWindow(keypad));

        guitest::PressKey(VK_ESCAPE);
        WaitKeypadClosed(keypad);
        guitest::WaitUntil([&] { return guitest::FocusedWindow(hwnd) == hex; });
        EXPECT_EQ(hex, guitest::FocusedWindow(hwnd));
    });
}

// The owner of the keypad is the main window, found by DoModal: no explicit parent is given.
TEST(KeypadEdit, TheKeypadIsOwnedByTheMainWindow) {
    CKeypadHost host;
    host.m_keypadOption = 1;
    HWND owner = nullptr;
    HWND hostWindow = nullptr;
    RunHost(host, [&](HWND hwnd) {
        hostWindow = hwnd;
        HWND keypad = ClickToOpenKeypad(::GetDlgItem(hwnd, IDC_HOST_PARAM));
        ASSERT_TRUE(keypad);
        owner = ::GetWindow(keypad, GW_OWNER);
        guitest::PressKey(VK_ESCAPE);
        WaitKeypadClosed(keypad);
    });
    EXPECT_EQ(hostWindow, owner);
}

enum class CloseBy { CancelButton, Escape, CloseBox };

// Every way out but "ОК" leaves the box as it was and sends nothing.
TEST(KeypadEdit, LeavingWithoutOkKeepsTheTextAndSendsNothing) {
    for (CloseBy way : {CloseBy::CancelButton, CloseBy::Escape, CloseBy::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(way));
        CKeypadHost host;
        host.m_keypadOption = 1;
        RunHost(host, [&](HWND hwnd) {
            HWND box = ::GetDlgItem(hwnd, IDC_HOST_DEC);
            SetText(box, L"ABC");
            HWND keypad = ClickToOpenKeypad(box);
            ASSERT_TRUE(keypad);
            ClickControl(keypad, IDC_KEYPAD_KEY_1 + 4);  // "5": something to lose
            WaitForText(::GetDlgItem(keypad, IDC_KEYPAD_TEXT), L"5");
            ASSERT_EQ(L"5", guitest::DlgItemTextW(keypad, IDC_KEYPAD_TEXT));
            switch (way) {
            case CloseBy::CancelButton: guitest::Click(::GetDlgItem(keypad, IDCANCEL)); break;
            case CloseBy::Escape: guitest::PressKey(VK_ESCAPE); break;
            case CloseBy::CloseBox: {
                POINT close;
                ASSERT_TRUE(guitest::FindNonClientPoint(keypad, HTCLOSE, &close));
                guitest::ClickAt(close);
                break;
            }
            }
            WaitKeypadClosed(keypad);
            EXPECT_EQ(L"ABC", Text(box));
        });
        EXPECT_EQ(Events{}, EditedEvents(host));
    }
}

// The flag is read at each click and shared by every box: each click follows the value it has
// at that moment.
TEST(KeypadEdit, TogglingTheOptionChangesTheVeryNextClick) {
    struct Step {
        int option;
        int box;
    };
    // Consecutive clicks hit different boxes, so that no two of them make a double click.
    const Step steps[] = {
        {0, IDC_HOST_HEX}, {1, IDC_HOST_DEC},   {0, IDC_HOST_PARAM},
        {1, IDC_HOST_HEX}, {1, IDC_HOST_PARAM}, {0, IDC_HOST_DEC},
    };
    CKeypadHost host;
    RunHost(host, [&](HWND hwnd) {
        for (const Step& step : steps) {
            SCOPED_TRACE(std::to_string(step.option) + " " + std::to_string(step.box));
            ::SendMessageW(hwnd, kSetKeypadOption, step.option, 0);
            HWND box = ::GetDlgItem(hwnd, step.box);
            guitest::Click(box);
            HWND keypad = nullptr;
            if (step.option) {
                keypad = guitest::WaitForDialog(L"Dialog");
            } else {
                // Nothing opens: the click is handled by now, and a keypad on its way would have
                // disabled the host already (it is modal) though not be visible yet.
                guitest::WaitForUiIdle();
                EXPECT_EQ(nullptr, OpenKeypadNow());
                EXPECT_TRUE(::IsWindowEnabled(hwnd));
            }
            if (keypad) {
                guitest::PressKey(VK_ESCAPE);
                WaitKeypadClosed(keypad);
            }
            EXPECT_EQ(box, guitest::FocusedWindow(hwnd));
        }
    });
}

}  // namespace
