// CWnd under Wine: window text in 1251, handlers that pass messages on, menus, message boxes,
// painting, centring.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "TestDialogs.h"
#include "framework/Afx.h"
#include "gui/support/EventLog.h"
#include "gui/support/GuiTest.h"

namespace {

using Events = std::vector<std::string>;

// A dialog whose initialisation and "Open" button run what the test gives them, and whose
// handlers log and then do what the base does.
class CProbeDlg : public CDialog {
public:
    explicit CProbeDlg(UINT id = IDD_PLAIN) : CDialog(id) {}
    // Belongs to the C++ object and not to the window, so the tests can read it after DoModal has
    // returned and the window is gone.
    guitest::EventLog log;
    // Either may stay empty. They run inside the dialog's own handlers, so an `onOpen` that opens
    // a modal dialog or a box does not return until that one is closed.
    std::function<void(CProbeDlg&)> onInit, onOpen;
    bool swallowHelp = true;

    using CWnd::Default;

protected:
    BOOL OnInitDialog() override {
        // The base comes first, so the test's function works on a dialog that is already
        // initialised and has the last word on its texts and place.
        CDialog::OnInitDialog();
        if (onInit) onInit(*this);
        // TRUE leaves the first focus to the dialog manager. The help test relies on this: it
        // presses F1 without clicking and expects IDC_OPEN.
        return TRUE;
    }
    void OnCancel() override {
        log.Add("cancel");
        CDialog::OnCancel();
    }
    void OnOpen() {
        if (onOpen) onOpen(*this);
    }
    void OnSysCommand(UINT nID, LPARAM lParam) {
        log.Add("sys " + std::to_string(nID));
        // The base call gives the system commands their effect. Without it SC_CLOSE would be
        // logged but the dialog would stay open.
        CDialog::OnSysCommand(nID, lParam);
    }
    BOOL OnHelpInfo(HELPINFO* info) {
        // Logged before the decision, so the entry appears whether the message is kept or passed
        // on.
        log.Add("help " + std::to_string(info->iCtrlId));
        return swallowHelp ? TRUE : CDialog::OnHelpInfo(info);
    }
    void OnTimer(UINT_PTR id) {
        log.Add("timer " + std::to_string(id));
        // A window timer repeats until it is killed, so without this line the log would get a new
        // entry with each period.
        KillTimer(id);
        CDialog::OnTimer(id);
    }
    // The handle of a system cursor is shared, so the test can load the cross again and compare it
    // with the answer to the message.
    HCURSOR OnQueryDragIcon() { return ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_CROSS)); }
    void OnDestroy() {
        log.Add("destroy");
        CDialog::OnDestroy();
    }
    // One handler serves the whole range of ids and is told which one was chosen, so the log can
    // tell the items apart.
    void OnMenuItem(UINT id) { log.Add("menu " + std::to_string(id)); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProbeDlg, CDialog)
ON_BN_CLICKED(IDC_OPEN, &CProbeDlg::OnOpen)
ON_WM_SYSCOMMAND()
ON_WM_HELPINFO()
ON_WM_TIMER()
ON_WM_QUERYDRAGICON()
ON_WM_DESTROY()
ON_COMMAND_RANGE(ID_ITEM_FIRST, ID_ITEM_SECOND, &CProbeDlg::OnMenuItem)
END_MESSAGE_MAP()

struct MainWindowScope {
    // The main window is state of the one application object and outlives a single test. Declare
    // the scope after the dialog it names: it is then destroyed first, and the pointer is cleared
    // while the dialog still exists.
    explicit MainWindowScope(CWnd* main) { AfxGetApp()->m_pMainWnd = main; }
    ~MainWindowScope() { AfxGetApp()->m_pMainWnd = nullptr; }
};

TEST(WindowText, CyrillicReachesTheWindowAsUtf16AndComesBackAs1251) {
    CProbeDlg dlg;
    CString caption, item, typed;
    std::wstring captionW, itemW;
    // Both directions are used while the window is being initialised: the texts are set and read
    // back through the narrow calls, and the script later reads the same texts through the wide
    // API.
    dlg.onInit = [&](CProbeDlg& d) {
        d.SetWindowText("Проверка: Ёё №5");
        d.SetDlgItemText(IDC_TEXT, "Число должно быть от 2 до 64");
        d.GetWindowText(caption);
        d.GetDlgItemText(IDC_TEXT, item);
    };
    // The typed text has to be fetched while the edit still exists, so the Open button does it
    // before Escape closes the dialog.
    dlg.onOpen = [&](CProbeDlg& d) { d.GetDlgItemText(IDC_EDIT, typed); };
    guitest::RunModal([&] { return dlg.DoModal(); },
                      [&] {
                          HWND hwnd = guitest::WaitForDialog(L"Проверка: Ёё №5");
                          ASSERT_TRUE(hwnd);
                          captionW = guitest::TextW(hwnd);
                          itemW = guitest::DlgItemTextW(hwnd, IDC_TEXT);
                          guitest::Click(::GetDlgItem(hwnd, IDC_EDIT));
                          guitest::TypeText(L"Жук \x4E2D€");
                          guitest::Click(::GetDlgItem(hwnd, IDC_OPEN));
                          guitest::WaitForUiIdle();
                          guitest::PressKey(VK_ESCAPE);
                      });
    // Spelled as UTF-16 units, so that the check does not depend on how the source file is
    // decoded. The literal is split before the 5 because a hex escape takes in the digits that
    // follow, and \x2116 would become \x21165.
    EXPECT_EQ(
        L"\x041F\x0440\x043E\x0432\x0435\x0440\x043A\x0430: \x0401\x0451 \x2116"
        L"5",
        captionW);
    EXPECT_EQ(L"Число должно быть от 2 до 64", itemW);
    EXPECT_EQ(CString("Проверка: Ёё №5"), caption);
    EXPECT_EQ(CString("Число должно быть от 2 до 64"), item);
    EXPECT_EQ(CString("Жук ?€"), typed);  // the CJK character has no 1251 byte
}

TEST(WindowText, SetDlgItemIntSignedAndUnsigned) {
    CProbeDlg dlg;
    std::wstring unsignedText, signedText;
    // The same 32 bits are -1 when read as signed, so the text shows whether the FALSE was obeyed.
    dlg.onInit = [](CProbeDlg& d) { d.SetDlgItemInt(IDC_TEXT, 4294967295u, FALSE); };
    // Without the third argument the value counts as signed: the cast makes 4294967291 of -5, and
    // the window must show "-5" again.
    dlg.onOpen = [](CProbeDlg& d) { d.SetDlgItemInt(IDC_TEXT, static_cast<UINT>(-5)); };
    guitest::RunModal([&] { return dlg.DoModal(); },
                      [&] {
                          HWND hwnd = guitest::WaitForDialog(L"Plain");
                          ASSERT_TRUE(hwnd);
                          unsignedText = guitest::DlgItemTextW(hwnd, IDC_TEXT);
                          guitest::Click(::GetDlgItem(hwnd, IDC_OPEN));
                          // The click may take effect later than the script goes on, so it waits
                          // until the text differs from the one read before.
                          guitest::WaitUntil([&] { return guitest::DlgItemTextW(hwnd, IDC_TEXT) != unsignedText; });
                          signedText = guitest::DlgItemTextW(hwnd, IDC_TEXT);
                          guitest::PressKey(VK_ESCAPE);
                      });
    EXPECT_EQ(L"4294967295", unsignedText);
    EXPECT_EQ(L"-5", signedText);
}

TEST(StringResource, LoadStringConvertsTo1251) {
    CString s("old");
    EXPECT_TRUE(s.LoadString(IDS_GREETING));
    EXPECT_EQ(CString("Привет, Ёжик №1"), s);

    CString expected;
    // Thirty times 15 characters make 450, enough to show a string that is cut off at a fixed
    // size.
    for (int i = 0; i < 30; ++i) expected += "Длинная строка ";
    CString longText;
    EXPECT_TRUE(longText.LoadString(IDS_LONG));
    EXPECT_EQ(expected, longText);  // longer than the first buffer

    CString missing("old");
    // A missing id has to empty the string as well as report failure, so that the caller does not
    // go on with the old text.
    EXPECT_FALSE(missing.LoadString(999));
    EXPECT_TRUE(missing.IsEmpty());
}

TEST(Handlers, BasePassesTheMessageOnTheSysCommandCloseEndsTheDialog) {
    CProbeDlg dlg;
    LRESULT dragIcon = 0;
    const INT_PTR result =
        guitest::RunModal([&] { return dlg.DoModal(); },
                          [&] {
                              HWND hwnd = guitest::WaitForDialog(L"Plain");
                              ASSERT_TRUE(hwnd);
                              // SendMessageW returns only when the handler has run, so its answer
                              // is at hand and the log is in order without waiting.
                              dragIcon = ::SendMessageW(hwnd, WM_QUERYDRAGICON, 0, 0);
                              ::SendMessageW(hwnd, WM_SYSCOMMAND, 17, 0);  // unknown to the system: nothing happens
                              ::SendMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);  // the base closes: IDCANCEL
                          });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ(reinterpret_cast<LRESULT>(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_CROSS))), dragIcon);
    // Each handler logs before it calls the base, so the entries follow the nesting of the calls.
    // SC_CLOSE is 61536: the log gets "sys 61536", then the base leads to OnCancel, and the
    // destruction comes last.
    EXPECT_EQ((Events{"sys 17", "sys " + std::to_string(SC_CLOSE), "cancel", "destroy"}), dlg.log.Events());
}

TEST(Handlers, TheSystemMenuIsKeptAndExtended) {
    CProbeDlg dlg;
    CMenu* first = nullptr;
    CMenu* second = nullptr;
    dlg.onInit = [&](CProbeDlg& d) {
        // FALSE asks for the window's own copy of the system menu, which may be changed; TRUE
        // would put the standard menu back and drop the added items.
        first = d.GetSystemMenu(FALSE);
        ASSERT_TRUE(first);
        first->AppendMenu(MF_SEPARATOR);
        first->AppendMenu(MF_STRING, 16, "&О проекте Trelvik...");
        first->AppendMenu(MF_STRING, 17, "Виртуальная клавиатура");
        first->CheckMenuItem(17, MF_CHECKED);
        second = d.GetSystemMenu(FALSE);
    };
    std::wstring text;
    UINT state = 0;
    const INT_PTR result = guitest::RunModal([&] { return dlg.DoModal(); },
                                             [&] {
                                                 HWND hwnd = guitest::WaitForDialog(L"Plain");
                                                 ASSERT_TRUE(hwnd);
                                                 // Read through the system's handle and the wide API,
                                                 // so the check does not rest on the menu class that
                                                 // added the items.
                                                 HMENU sys = ::GetSystemMenu(hwnd, FALSE);
                                                 wchar_t buffer[64] = {};
                                                 ::GetMenuStringW(sys, 16, buffer, 64, MF_BYCOMMAND);
                                                 text = buffer;
                                                 state = ::GetMenuState(sys, 17, MF_BYCOMMAND);
                                                 // Choose the last item of the real system menu with the keyboard.
                                                 guitest::KeyDown(VK_MENU);
                                                 guitest::PressKey(VK_SPACE);
                                                 guitest::KeyUp(VK_MENU);
                                                 ASSERT_TRUE(guitest::WaitForWindow(L"#32768", nullptr));
                                                 // Up from the top of a menu wraps round to its end,
                                                 // and item 17 was added last.
                                                 guitest::PressKey(VK_UP);
                                                 guitest::PressKey(VK_RETURN);
                                                 guitest::WaitForUiIdle();
                                                 guitest::PressKey(VK_ESCAPE);
                                             });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ(first, second);
    EXPECT_EQ(L"&О проекте Trelvik...", text);
    EXPECT_TRUE(state & MF_CHECKED);
    // Opening the menu with the keyboard sends a system command of its own, so the log is searched
    // for the chosen item and not compared as a whole.
    const Events events = dlg.log.Events();
    EXPECT_NE(events.end(), std::find(events.begin(), events.end(), "sys 17")) << ::testing::PrintToString(events);
}

// F1 gives WM_HELP with the focused control; a handler that returns TRUE keeps it from the owner,
// the base handler passes it on to the owner.
TEST(Handlers, HelpIsSwallowedOrPassedToTheOwner) {
    // The dialogs are created anew in each pass, so each log starts empty.
    for (bool swallow : {true, false}) {
        CProbeDlg outer;
        CProbeDlg inner(IDD_INNER);
        inner.swallowHelp = swallow;
        outer.onOpen = [&](CProbeDlg&) { inner.DoModal(); };
        // `inner` is given no parent. With `outer` as the main window it gets an owner to which
        // help can be passed.
        MainWindowScope scope(&outer);
        guitest::RunModal([&] { return outer.DoModal(); },
                          [&] {
                              HWND hwnd = guitest::WaitForDialog(L"Plain");
                              ASSERT_TRUE(hwnd);
                              guitest::Click(::GetDlgItem(hwnd, IDC_OPEN));
                              HWND innerHwnd = guitest::WaitForDialog(L"Inner");
                              ASSERT_TRUE(innerHwnd);
                              guitest::PressKey(VK_F1);
                              guitest::WaitForUiIdle();
                              guitest::PressKey(VK_ESCAPE);
                              guitest::WaitForWindowGone(innerHwnd);
                              guitest::WaitForUiIdle();
                              // The click gives the outer dialog the keyboard again, so that the
                              // Escape after it arrives there.
                              guitest::Click(::GetDlgItem(hwnd, IDC_EDIT));
                              guitest::PressKey(VK_ESCAPE);
                          });
        EXPECT_EQ((Events{"help " + std::to_string(IDC_OPEN), "cancel", "destroy"}), inner.log.Events());
        // The base hands on the same help data, so the outer dialog logs the id of the inner
        // dialog's control, not one of its own.
        const Events expectedOuter =
            swallow ? Events{"cancel", "destroy"} : Events{"help " + std::to_string(IDC_OPEN), "cancel", "destroy"};
        EXPECT_EQ(expectedOuter, outer.log.Events()) << (swallow ? "swallowed" : "passed on");
    }
}

TEST(Handlers, TimerFiresIntoTheMap) {
    CProbeDlg dlg;
    dlg.onInit = [](CProbeDlg& d) { d.SetTimer(7, 20); };
    guitest::RunModal([&] { return dlg.DoModal(); },
                      [&] {
                          ASSERT_TRUE(guitest::WaitForDialog(L"Plain"));
                          EXPECT_TRUE(guitest::WaitUntil([&] { return !dlg.log.Events().empty(); }));
                          // Killed in the handler: no second tick in 25 periods, late as a busy machine may be.
                          guitest::Pump(500);
                          guitest::PressKey(VK_ESCAPE);
                      });
    EXPECT_EQ((Events{"timer 7", "cancel", "destroy"}), dlg.log.Events());
}

TEST(MessageBoxes, OwnedByTheWindowWithItsCaption) {
    CProbeDlg dlg;
    int answer = 0;
    dlg.onOpen = [&](CProbeDlg& d) { answer = d.MessageBox("Число должно быть от 2 до 64", "Ошибка!", MB_ICONERROR); };
    HWND owner = nullptr, dialog = nullptr;
    std::wstring text;
    guitest::RunModal([&] { return dlg.DoModal(); },
                      [&] {
                          dialog = guitest::WaitForDialog(L"Plain");
                          ASSERT_TRUE(dialog);
                          guitest::Click(::GetDlgItem(dialog, IDC_OPEN));
                          // MessageBox does not return inside the button's handler until the box
                          // is answered, so the script finds the box while the dialog waits under
                          // it.
                          const guitest::MessageBoxSeen box = guitest::WaitForMessageBox(L"Ошибка!");
                          ASSERT_TRUE(box.hwnd);
                          text = box.text;
                          // The owner can only be asked for while the box exists, so this comes
                          // before the answer.
                          owner = ::GetWindow(box.hwnd, GW_OWNER);
                          guitest::AnswerMessageBox(box.hwnd, IDOK);
                          guitest::WaitForUiIdle();
                          guitest::PressKey(VK_ESCAPE);
                      });
    EXPECT_EQ(L"Число должно быть от 2 до 64", text);
    EXPECT_EQ(dialog, owner);
    EXPECT_EQ(IDOK, answer);
}

TEST(MessageBoxes, AfxMessageBoxUsesTheProgramNameAndTheMainWindow) {
    EXPECT_EQ(CString("gui_framework"), AfxGetAppName());
    CProbeDlg dlg;
    int answer = 0;
    dlg.onOpen = [&](CProbeDlg&) { answer = AfxMessageBox("Unable to open hyperlink:\n\nx", MB_ICONEXCLAMATION); };
    MainWindowScope scope(&dlg);
    HWND owner = nullptr, dialog = nullptr;
    std::wstring text;
    guitest::RunModal([&] { return dlg.DoModal(); },
                      [&] {
                          dialog = guitest::WaitForDialog(L"Plain");
                          ASSERT_TRUE(dialog);
                          guitest::Click(::GetDlgItem(dialog, IDC_OPEN));
                          const guitest::MessageBoxSeen box = guitest::WaitForMessageBox(L"gui_framework");
                          ASSERT_TRUE(box.hwnd);
                          text = box.text;
                          owner = ::GetWindow(box.hwnd, GW_OWNER);
                          // Return presses the default button, which is OK in a box with that
                          // single button, so `answer` becomes IDOK.
                          guitest::PressKey(VK_RETURN);
                          guitest::WaitForWindowGone(box.hwnd);
                          guitest::WaitForUiIdle();
                          guitest::PressKey(VK_ESCAPE);
                      });
    EXPECT_EQ(L"Unable to open hyperlink:\n\nx", text);
    EXPECT_EQ(dialog, owner);
    EXPECT_EQ(IDOK, answer);
}

TEST(Menus, APopupFromTheResourcesSendsTheChosenCommandToItsOwner) {
    CProbeDlg dlg;
    HMENU loaded = nullptr;
    dlg.onOpen = [&](CProbeDlg& d) {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(IDR_TEST_MENU));
        // Kept for the end of the test: `menu` is local to this function, and its destructor
        // should destroy the loaded menu with it.
        loaded = menu.m_hMenu;
        CMenu* popup = menu.GetSubMenu(0);
        ASSERT_TRUE(popup);
        EXPECT_EQ(nullptr, menu.GetSubMenu(1));
        POINT at;
        ::GetCursorPos(&at);
        // With no flags the choice comes to `d` as an ordinary command message, not as the return
        // value. The call lasts as long as the popup is open, and so `menu` lives long enough.
        popup->TrackPopupMenu(0, at.x, at.y, &d);
    };
    std::wstring secondItem;
    guitest::RunModal([&] { return dlg.DoModal(); },
                      [&] {
                          HWND hwnd = guitest::WaitForDialog(L"Plain");
                          ASSERT_TRUE(hwnd);
                          guitest::Click(::GetDlgItem(hwnd, IDC_OPEN));
                          HWND popup = guitest::WaitForWindow(L"#32768", nullptr);
                          ASSERT_TRUE(popup);
                          // Asks the popup window itself for its menu, so the text is read from
                          // what is really on the screen.
                          HMENU shown = reinterpret_cast<HMENU>(::SendMessageW(popup, 0x01E1 /* MN_GETHMENU */, 0, 0));
                          wchar_t buffer[32] = {};
                          ::GetMenuStringW(shown, 1, buffer, 32, MF_BYPOSITION);
                          secondItem = buffer;
                          // Nothing is highlighted at first: the first Down goes to position 0,
                          // the second to position 1, which is the item read above.
                          guitest::PressKey(VK_DOWN);
                          guitest::PressKey(VK_DOWN);
                          guitest::PressKey(VK_RETURN);
                          guitest::WaitForWindowGone(popup);
                          guitest::WaitForUiIdle();
                          guitest::PressKey(VK_ESCAPE);
                      });
    EXPECT_EQ(L"Второй", secondItem);
    EXPECT_EQ((Events{"menu " + std::to_string(ID_ITEM_SECOND), "cancel", "destroy"}), dlg.log.Events());
    EXPECT_FALSE(::IsMenu(loaded));  // destroyed with its object
}

TEST(Menus, AnAttachedMenuIsNotDestroyedWithTheObject) {
    HMENU popup = ::CreatePopupMenu();
    {
        CMenu menu;
        ASSERT_TRUE(menu.Attach(popup));
        // The object already holds a menu, so a second attach is refused, even for the same
        // handle, and the first stays in place.
        EXPECT_FALSE(menu.Attach(popup));
        EXPECT_TRUE(menu.AppendMenu(MF_STRING, 5, "Инверсия"));
        // The call returns the state before the change. Checking therefore reports unchecked,
        // unchecking reports checked, and an item that does not exist gives -1.
        EXPECT_EQ(static_cast<DWORD>(MF_UNCHECKED), menu.CheckMenuItem(5, MF_CHECKED));
        EXPECT_EQ(static_cast<DWORD>(MF_CHECKED), menu.CheckMenuItem(5, MF_UNCHECKED));
        EXPECT_EQ(static_cast<DWORD>(-1), menu.CheckMenuItem(6, MF_CHECKED));
    }
    ASSERT_TRUE(::IsMenu(popup));
    wchar_t buffer[16] = {};
    ::GetMenuStringW(popup, 5, buffer, 16, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(L"Инверсия"), buffer);
    ::DestroyMenu(popup);
}

RECT WorkArea(HWND hwnd) {
    MONITORINFO info = {};
    // The system needs the size filled in before the call and fails without it.
    info.cbSize = sizeof info;
    ::GetMonitorInfoW(::MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}

// Centres of two rectangles differ by at most a pixel (odd sizes round).
::testing::AssertionResult SameCentre(const RECT& a, const RECT& b) {
    // The sum of two opposite edges is twice the centre, which keeps the arithmetic in whole
    // numbers. The limit of 2 below therefore means one pixel: edges 0 and 101 against 0 and 100
    // differ by 1, half a pixel.
    const long dx = (a.left + a.right) - (b.left + b.right);
    const long dy = (a.top + a.bottom) - (b.top + b.bottom);
    if (std::abs(dx) <= 2 && std::abs(dy) <= 2) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "centres differ by " << dx / 2.0 << "," << dy / 2.0;
}

TEST(CenterWindow, WithoutOwnerOnTheWorkAreaThroughATemporaryObject) {
    CProbeDlg dlg;
    RECT rect = {}, area = {};
    bool stillBound = false;
    dlg.onInit = [&](CProbeDlg& d) {
        // Puts the window near a corner first, so that it can only end up in the middle if
        // CenterWindow moves it.
        d.MoveWindow(3, 4, 300, 100);
        CWnd w;
        w.Attach(d.m_hWnd);
        w.CenterWindow();
        // The window belongs to `d`, so the temporary object lets go of it before its own
        // destructor runs.
        w.Detach();
        d.GetWindowRect(&rect);
        area = WorkArea(d.m_hWnd);
        // Attaching a second object to the same window must not replace the dialog in the
        // permanent map, or its later messages would miss the handlers.
        stillBound = CWnd::FromHandlePermanent(d.m_hWnd) == &d;
    };
    const INT_PTR result = guitest::RunModal([&] { return dlg.DoModal(); },
                                             [&] {
                                                 ASSERT_TRUE(guitest::WaitForDialog(L"Plain"));
                                                 guitest::PressKey(VK_ESCAPE);
                                             });
    EXPECT_TRUE(SameCentre(area, rect));
    EXPECT_EQ(300, rect.right - rect.left);
    EXPECT_TRUE(stillBound);
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ((Events{"cancel", "destroy"}), dlg.log.Events());  // the map still served the dialog
}

TEST(CenterWindow, OnTheOwnerAndKeptInsideTheWorkArea) {
    struct Case {
        const char* name;
        bool nearRightEdge;
    };
    for (const Case c : {Case{"middle", false}, Case{"right edge", true}}) {
        CProbeDlg outer;
        CProbeDlg inner(IDD_INNER);
        RECT outerRect = {}, innerRect = {}, area = {};
        outer.onInit = [&](CProbeDlg& d) {
            area = WorkArea(d.m_hWnd);
            // Near the edge the owner hangs 250 pixels off the work area. With a right edge at
            // 1024 it spans 874 to 1274 and its centre is 1074, so a dialog centred there has to
            // be pushed back until its right edge is at 1024.
            const int x = c.nearRightEdge ? area.right - 150 : 200;
            d.MoveWindow(x, 150, 400, 300);
        };
        outer.onOpen = [&](CProbeDlg&) { inner.DoModal(); };
        inner.onInit = [&](CProbeDlg& d) {
            // Called while the dialog is initialising, and measured right after it, so the
            // rectangle is the work of this call and not of a later step of DoModal.
            d.CenterWindow();
            d.GetWindowRect(&innerRect);
            ::GetWindowRect(::GetWindow(d.m_hWnd, GW_OWNER), &outerRect);
        };
        MainWindowScope scope(&outer);
        guitest::RunModal([&] { return outer.DoModal(); },
                          [&] {
                              HWND hwnd = guitest::WaitForDialog(L"Plain");
                              ASSERT_TRUE(hwnd);
                              guitest::Click(::GetDlgItem(hwnd, IDC_OPEN));
                              HWND innerHwnd = guitest::WaitForDialog(L"Inner");
                              ASSERT_TRUE(innerHwnd);
                              guitest::PressKey(VK_ESCAPE);
                              guitest::WaitForWindowGone(innerHwnd);
                              guitest::WaitForUiIdle();
                              guitest::PressKey(VK_ESCAPE);
                          });
        if (c.nearRightEdge) {
            EXPECT_EQ(area.right, innerRect.right) << c.name;
        } else {
            EXPECT_TRUE(SameCentre(outerRect, innerRect)) << c.name;
        }
    }
}

}  // namespace

namespace {

// The main window (moved to a known place) opens the inner dialog; the inner dialog's Open runs
// `fromInner`. The script sees the inner dialog and may act while it is open.
void RunInsideInner(CProbeDlg& outer, CProbeDlg& inner, const std::function<void(HWND, HWND)>& script) {
    // Replaces `onInit` and `onOpen` of the outer dialog, so a test can only set those of the
    // inner one.
    outer.onInit = [](CProbeDlg& d) { d.MoveWindow(200, 150, 400, 300); };
    outer.onOpen = [&](CProbeDlg&) { inner.DoModal(); };
    MainWindowScope scope(&outer);
    guitest::RunModal([&] { return outer.DoModal(); },
                      [&] {
                          HWND outerHwnd = guitest::WaitForDialog(L"Plain");
                          ASSERT_TRUE(outerHwnd);
                          guitest::Click(::GetDlgItem(outerHwnd, IDC_OPEN));
                          HWND innerHwnd = guitest::WaitForDialog(L"Inner");
                          ASSERT_TRUE(innerHwnd);
                          script(outerHwnd, innerHwnd);
                          // The script may have closed the inner dialog already. The cancel
                          // command is posted instead of pressing Escape, so it does not matter
                          // which window has the keyboard.
                          if (::IsWindow(innerHwnd)) ::PostMessageW(innerHwnd, WM_COMMAND, IDCANCEL, 0);
                          // The outer dialog is still inside its Open handler until the inner one
                          // has gone, so its own cancel has to wait for that.
                          guitest::WaitForWindowGone(innerHwnd);
                          guitest::WaitForUiIdle();
                          ::PostMessageW(outerHwnd, WM_COMMAND, IDCANCEL, 0);
                      });
}

}  // namespace

TEST(DoModal, ADialogThatDoesNotPlaceItselfOpensCentredOverItsOwner) {
    CProbeDlg outer, inner(IDD_INNER);
    RECT outerRect = {}, innerRect = {};
    // Both rectangles are taken while the two dialogs are open, since their windows no longer
    // exist once the helper returns.
    RunInsideInner(outer, inner, [&](HWND outerHwnd, HWND innerHwnd) {
        ::GetWindowRect(outerHwnd, &outerRect);
        ::GetWindowRect(innerHwnd, &innerRect);
    });
    EXPECT_TRUE(SameCentre(outerRect, innerRect));
}

TEST(DoModal, ADialogThatMovesItselfKeepsItsPlace) {
    CProbeDlg outer, inner(IDD_INNER);
    // The flags make the two zeros for the size and the null window for the order count for
    // nothing, so only the position changes.
    inner.onInit = [](CProbeDlg& d) { d.SetWindowPos(nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER); };
    RECT innerRect = {};
    RunInsideInner(outer, inner, [&](HWND, HWND innerHwnd) { ::GetWindowRect(innerHwnd, &innerRect); });
    EXPECT_EQ(30, innerRect.left);
    EXPECT_EQ(40, innerRect.top);
}

// A box or a dialog raised inside an open dialog belongs to that dialog, not to the (already
// disabled) main window: otherwise the dialog behind it would stay usable.
TEST(DoModal, BoxesAndDialogsWithoutAParentBelongToTheDialogTheUserIsIn) {
    CProbeDlg outer, inner(IDD_INNER);
    CProbeDlg third(IDD_PLAIN);
    int answer = 0;
    HWND boxOwner = nullptr, thirdOwner = nullptr, innerSeen = nullptr;
    // Both start as true, the value the test does not want, so a script that stops early cannot
    // pass the checks at the end.
    bool innerEnabledUnderBox = true, innerEnabledUnderThird = true;
    inner.onOpen = [&](CProbeDlg&) {
        // The box and the third dialog come one after the other: `third` opens only when the box
        // has been answered, and the script follows the same order.
        answer = AfxMessageBox("Unable to open hyperlink:\n\nx", MB_ICONEXCLAMATION);
        third.DoModal();
    };
    RunInsideInner(outer, inner, [&](HWND, HWND innerHwnd) {
        innerSeen = innerHwnd;
        guitest::Click(::GetDlgItem(innerHwnd, IDC_OPEN));
        const guitest::MessageBoxSeen box = guitest::WaitForMessageBox(L"gui_framework");
        ASSERT_TRUE(box.hwnd);
        boxOwner = ::GetWindow(box.hwnd, GW_OWNER);
        innerEnabledUnderBox = ::IsWindowEnabled(innerHwnd) != FALSE;
        guitest::AnswerMessageBox(box.hwnd, IDOK);
        // The third dialog has the same caption as the outer one, so the title alone would not do.
        // The outer one has no owner, and this tells them apart.
        HWND thirdHwnd = guitest::WaitForWindow([&](HWND w) {
            return w != innerHwnd && ::GetWindow(w, GW_OWNER) != nullptr && guitest::TextW(w) == L"Plain";
        });
        ASSERT_TRUE(thirdHwnd);
        thirdOwner = ::GetWindow(thirdHwnd, GW_OWNER);
        innerEnabledUnderThird = ::IsWindowEnabled(innerHwnd) != FALSE;
        ::PostMessageW(thirdHwnd, WM_COMMAND, IDCANCEL, 0);
        // Waits for the third dialog to go before the helper cancels the inner one, whose Open
        // handler is still running until then.
        guitest::WaitForWindowGone(thirdHwnd);
    });
    // Without this, a script that never ran would leave null on both sides of the owner checks,
    // and they would pass.
    ASSERT_NE(nullptr, innerSeen);
    EXPECT_EQ(IDOK, answer);
    EXPECT_EQ(innerSeen, boxOwner);
    EXPECT_FALSE(innerEnabledUnderBox);
    EXPECT_EQ(innerSeen, thirdOwner);
    EXPECT_FALSE(innerEnabledUnderThird);
}
