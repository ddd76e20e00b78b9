// Message maps under real input: which handler runs, with which ID, in which order.
#include <gtest/gtest.h>

#include "TestApp.h"
#include "TestDialogs.h"
#include "framework/Afx.h"
#include "gui/support/EventLog.h"
#include "gui/support/GuiTest.h"

namespace {

using Events = std::vector<std::string>;

// Kept well above WM_USER, since the dialog manager uses the first values there for its own
// messages.
constexpr UINT UM_TEST = WM_USER + 100;

// Each handler logs a name and, where it has one, the ID it was given. Which handler ran, with
// what ID and in what order can then be compared as one list.
class CDispatchDlg : public CDialog {
public:
    CDispatchDlg() : CDialog(IDD_DISPATCH) {}
    guitest::EventLog log;

protected:
    void OnA() { log.Add("A"); }
    void OnB() { log.Add("B"); }
    // This kind of handler gets no ID, so it logs the constant. The range handlers below log the
    // ID that the dispatch passed in.
    void OnEditKillFocus() { log.Add("kill " + std::to_string(IDC_EDIT)); }
    void OnRowKillFocus(UINT id) { log.Add("row kill " + std::to_string(id)); }
    void OnRangeClicked(UINT id) { log.Add("range " + std::to_string(id)); }
    void OnCommandRange(UINT id) { log.Add("command " + std::to_string(id)); }
    void OnStaticClicked() { log.Add("parent saw static"); }
    LRESULT OnTestMessage(WPARAM wParam, LPARAM lParam) {
        log.Add("message " + std::to_string(wParam) + " " + std::to_string(lParam));
        // Mixes both parameters, so 4 and 2 give 42. Swapped or dropped parameters would give
        // another number.
        return static_cast<LRESULT>(wParam) * 10 + lParam;
    }
    DECLARE_MESSAGE_MAP()
};

// The two row edits have IDs 1010 and 1013, so each gets a range of one ID. A single range over
// both would also take in 1011 and 1012.
BEGIN_MESSAGE_MAP(CDispatchDlg, CDialog)
ON_BN_CLICKED(IDC_BUTTON_A, &CDispatchDlg::OnA)
ON_BN_CLICKED(IDC_BUTTON_B, &CDispatchDlg::OnB)
ON_EN_KILLFOCUS(IDC_EDIT, &CDispatchDlg::OnEditKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_ROW_EDIT0, IDC_ROW_EDIT0, &CDispatchDlg::OnRowKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_ROW_EDIT1, IDC_ROW_EDIT1, &CDispatchDlg::OnRowKillFocus)
ON_CONTROL_RANGE(BN_CLICKED, IDC_RANGE_FIRST, IDC_RANGE_LAST, &CDispatchDlg::OnRangeClicked)
ON_COMMAND_RANGE(ID_CMD_FIRST, ID_CMD_LAST, &CDispatchDlg::OnCommandRange)
ON_CONTROL(STN_CLICKED, IDC_NOTIFY_STATIC, &CDispatchDlg::OnStaticClicked)
ON_MESSAGE(UM_TEST, &CDispatchDlg::OnTestMessage)
END_MESSAGE_MAP()

// A derived map is searched before its base's: its row for B wins, the base's row for A remains.
class CDerivedDispatchDlg : public CDispatchDlg {
protected:
    // Overrides nothing in the C++ sense. It replaces OnB just because its row is found first.
    void OnDerivedB() { log.Add("derived B"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedDispatchDlg, CDispatchDlg)
ON_BN_CLICKED(IDC_BUTTON_B, &CDerivedDispatchDlg::OnDerivedB)
END_MESSAGE_MAP()

// A static that handles its own click notification, reflected from the parent.
class CClickStatic : public CStatic {
public:
    // Not owned, and needed before the first paint, since CtlColor uses it unchecked.
    guitest::EventLog* log = nullptr;
    // Made once and lent out at each paint. The object owns it and frees it in the destructor.
    HBRUSH brush = ::CreateSolidBrush(RGB(0, 128, 255));
    ~CClickStatic() override { ::DeleteObject(brush); }

protected:
    void OnClicked() { log->Add("static reflected"); }
    HBRUSH CtlColor(CDC* dc, UINT nCtlColor) {
        log->Add("ctlcolor " + std::to_string(nCtlColor));
        // Without this the text would be drawn on a box in the background colour of the device
        // context, over the brush.
        dc->SetBkMode(TRANSPARENT);
        // The caller paints with the brush but does not take it over, so the same handle can be
        // returned again.
        return brush;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClickStatic, CStatic)
ON_CONTROL_REFLECT(STN_CLICKED, &CClickStatic::OnClicked)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class CReflectDlg : public CDispatchDlg {
public:
    CClickStatic m_static;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        // Must precede the binding: once bound, the static can be asked for its colour and would
        // use the pointer.
        m_static.log = &log;
        DDX_Control(pDX, IDC_NOTIFY_STATIC, m_static);
    }
};

HWND Item(HWND dialog, int id) {
    return ::GetDlgItem(dialog, id);
}

TEST(MessageMap, ClicksAndFocusChangesReachTheirHandlersInOrder) {
    CDispatchDlg dlg;
    LRESULT answer = 0;
    const INT_PTR result = guitest::RunModal(
        [&] { return dlg.DoModal(); },
        [&] {
            HWND hwnd = guitest::WaitForDialog(L"Dispatch");
            ASSERT_TRUE(hwnd);
            guitest::Click(Item(hwnd, IDC_EDIT));
            guitest::TypeText(L"12");
            // The edit's loss of focus is reported before the button's click, so the log reads
            // "kill 1003", "B".
            guitest::Click(Item(hwnd, IDC_BUTTON_B));  // the edit loses the focus first
            guitest::Click(Item(hwnd, IDC_ROW_EDIT1));
            guitest::Click(Item(hwnd, IDC_BUTTON_A));
            // The focus comes from button A and not from an edit, so this adds just "range 1021".
            guitest::Click(Item(hwnd, IDC_RANGE_MIDDLE));
            guitest::Click(Item(hwnd, IDC_ROW_EDIT0));
            guitest::PressKey(VK_TAB);                   // on to ROW_EDIT1
            guitest::Click(Item(hwnd, IDC_RANGE_LAST));  // and away from it again
            // A posted message comes before queued input: post only when the clicks are handled.
            auto logged = [&](const char* event) {
                // Compares just the last entry, so the event waited for must not have occurred
                // earlier. "range 1022" comes once, while "row kill 1013" comes twice and would
                // not do.
                return guitest::WaitUntil([&] {
                    const Events events = dlg.log.Events();
                    return !events.empty() && events.back() == event;
                });
            };
            EXPECT_TRUE(logged("range 1022"));
            ::PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(ID_CMD_FIRST + 3, 0), 0);  // as a menu item does
            // A sent message does not wait behind posted ones, so the command has to be handled
            // before the SendMessageW below.
            EXPECT_TRUE(logged("command 503"));
            // Returns the handler's own result, which shows that ON_MESSAGE passes the value back
            // to the sender.
            answer = ::SendMessageW(hwnd, UM_TEST, 4, 2);
            guitest::PressKey(VK_ESCAPE);
        });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ(42, answer);
    EXPECT_EQ((Events{"kill 1003", "B", "row kill 1013", "A", "range 1021", "row kill 1010", "row kill 1013",
                      "range 1022", "command 503", "message 4 2"}),
              dlg.log.Events());
}

TEST(MessageMap, DerivedRowsComeBeforeTheBaseRows) {
    CDerivedDispatchDlg dlg;
    guitest::RunModal([&] { return dlg.DoModal(); },
                      [&] {
                          HWND hwnd = guitest::WaitForDialog(L"Dispatch");
                          ASSERT_TRUE(hwnd);
                          guitest::Click(Item(hwnd, IDC_BUTTON_B));
                          guitest::Click(Item(hwnd, IDC_BUTTON_A));
                          // Lets both clicks be handled before Escape closes the dialog.
                          guitest::WaitForUiIdle();
                          guitest::PressKey(VK_ESCAPE);
                      });
    // No "B" here: the derived row stands in for the base row and is not run in addition to it.
    EXPECT_EQ((Events{"derived B", "A"}), dlg.log.Events());
}

TEST(MessageMap, ASubclassedControlHandlesItsOwnReflectedNotification) {
    CReflectDlg reflecting;
    // Not a colour a pixel can have, so it can't pass for the brush colour.
    COLORREF background = CLR_INVALID;
    guitest::RunModal([&] { return reflecting.DoModal(); },
                      [&] {
                          HWND hwnd = guitest::WaitForDialog(L"Dispatch");
                          ASSERT_TRUE(hwnd);
                          RECT rect;
                          ::GetWindowRect(Item(hwnd, IDC_NOTIFY_STATIC), &rect);
                          // Until it has painted.
                          guitest::WaitUntil([&] {
                              // The device context of the whole screen, whose coordinates match
                              // those from GetWindowRect.
                              HDC screen = ::GetDC(nullptr);
                              background = ::GetPixel(screen, rect.right - 3, rect.bottom - 3);  // right of the text
                              ::ReleaseDC(nullptr, screen);
                              return background == RGB(0, 128, 255);
                          });
                          guitest::Click(Item(hwnd, IDC_NOTIFY_STATIC));
                          guitest::WaitForUiIdle();
                          guitest::PressKey(VK_ESCAPE);
                      });
    EXPECT_EQ(RGB(0, 128, 255), background);
    Events events = reflecting.log.Events();
    ASSERT_FALSE(events.empty());
    // How often the static is painted varies, so the test checks the first entry, the last one and
    // the absence of the parent's, not the full list.
    EXPECT_EQ("ctlcolor " + std::to_string(CTLCOLOR_STATIC), events.front());
    EXPECT_EQ("static reflected", events.back());
    EXPECT_EQ(0, std::count(events.begin(), events.end(), "parent saw static"));

    // Without the control's own object the parent's row gets the notification.
    CDispatchDlg plain;
    guitest::RunModal([&] { return plain.DoModal(); },
                      [&] {
                          HWND hwnd = guitest::WaitForDialog(L"Dispatch");
                          ASSERT_TRUE(hwnd);
                          guitest::Click(Item(hwnd, IDC_NOTIFY_STATIC));
                          guitest::WaitForUiIdle();
                          guitest::PressKey(VK_ESCAPE);
                      });
    // The same template and the same click as above, now without the bound object. The parent's
    // row works when no control takes the notification first.
    EXPECT_EQ((Events{"parent saw static"}), plain.log.Events());
}

// The click on this button arrives as ID_HELP. The application object then answers it, since the
// dialog's map has no row for it.
static_assert(IDC_HELP_BUTTON == ID_HELP, "the Help button gives the standard Help command");

// Binds one of the commands that the application object binds too.
class CCommandsDlg : public CDialog {
public:
    CCommandsDlg() : CDialog(IDD_COMMANDS) {}
    guitest::EventLog log;

protected:
    void OnOwn() { log.Add("dialog own"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCommandsDlg, CDialog)
ON_COMMAND(IDC_OWN_COMMAND, &CCommandsDlg::OnOwn)
END_MESSAGE_MAP()

// The application object's rows are the last stop: after the dialog's own map, before the dialog
// manager's default.
TEST(MessageMap, CommandsTheDialogDoesNotBindReachTheApplicationObject) {
    CCommandsDlg dlg;
    // Both objects write to one log, so the order between dialog and application shows in a single
    // list.
    g_testApp.log = &dlg.log;
    bool openAfterUnbound = false;
    const INT_PTR result = guitest::RunModal([&] { return dlg.DoModal(); },
                                             [&] {
                                                 HWND hwnd = guitest::WaitForDialog(L"Commands");
                                                 ASSERT_TRUE(hwnd);
                                                 guitest::Click(Item(hwnd, IDC_HELP_BUTTON));
                                                 guitest::Click(Item(hwnd, IDC_OWN_COMMAND));
                                                 // Posted messages come before queued input.
                                                 auto logged = [&](const char* event) {
                                                     return guitest::WaitUntil([&] {
                                                         const Events events = dlg.log.Events();
                                                         return !events.empty() && events.back() == event;
                                                     });
                                                 };
                                                 EXPECT_TRUE(logged("dialog own"));
                                                 ::PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(ID_APP_FIRST + 2, 0),
                                                                0);  // as a menu item does
                                                 ::PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(ID_UNBOUND, 0), 0);
                                                 EXPECT_TRUE(logged("app command 602"));
                                                 // Timer ticks come only after the posted messages: the
                                                 // unbound command has been handled by then.
                                                 guitest::WaitForUiIdle();
                                                 // The unbound command must have no effect: it logs
                                                 // nothing and does not close the dialog.
                                                 openAfterUnbound = ::IsWindowVisible(hwnd) != FALSE;
                                                 guitest::PressKey(VK_ESCAPE);
                                             });
    // The application object outlives this test while the log belongs to dlg, so the pointer has
    // to go before dlg does.
    g_testApp.log = nullptr;
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_TRUE(openAfterUnbound);
    // "dialog own" stands alone for its command: the dialog's row ended the search, and the
    // application's row for it did not run.
    EXPECT_EQ((Events{"app help", "dialog own", "app command 602"}), dlg.log.Events());
}

}  // namespace
