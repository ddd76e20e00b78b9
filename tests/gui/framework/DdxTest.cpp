// Dialog data exchange: radio groups both ways, controls bound to their own objects.
#include <gtest/gtest.h>

#include "TestDialogs.h"
#include "framework/Afx.h"
#include "gui/support/EventLog.h"
#include "gui/support/GuiTest.h"

namespace {

// Holds the two ints of the exchange. Each is the zero-based index of the checked button in its
// group, or -1 for none. The constructor's values are what the load shows, and after an OK the
// same members hold what the save read back.
class CRadioDlg : public CDialog {
public:
    CRadioDlg(int a, int b) : CDialog(IDD_RADIO), m_a(a), m_b(b) {}
    int m_a;
    int m_b;

protected:
    // Serves both directions, pDX says which. A call names just the first button of a group, and
    // the position of the other buttons counts from there, so A2 is index 2 and B1 is index 1.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Radio(pDX, IDC_RADIO_A0, m_a);
        DDX_Radio(pDX, IDC_RADIO_B0, m_b);
    }
};

// The state of all five buttons as one value, so that a poll and an expectation can compare it in
// one step.
struct Checks {
    bool a0, a1, a2, b0, b1;
    bool operator==(const Checks& o) const {
        return a0 == o.a0 && a1 == o.a1 && a2 == o.a2 && b0 == o.b0 && b1 == o.b1;
    }
};

// GoogleTest finds this operator when an expectation fails. With A2 and B1 checked it prints "001
// 01", the bools coming out as digits.
std::ostream& operator<<(std::ostream& out, const Checks& c) {
    return out << c.a0 << c.a1 << c.a2 << " " << c.b0 << c.b1;
}

// The result is filled by position, so the order of these calls must stay that of the fields in
// Checks.
Checks ReadChecks(HWND hwnd) {
    using guitest::IsChecked;
    return {IsChecked(hwnd, IDC_RADIO_A0), IsChecked(hwnd, IDC_RADIO_A1), IsChecked(hwnd, IDC_RADIO_A2),
            IsChecked(hwnd, IDC_RADIO_B0), IsChecked(hwnd, IDC_RADIO_B1)};
}

// The group box between the radio buttons of group A does not count as a position.
TEST(DdxRadio, LoadChecksTheIndexedButtonOfEachGroup) {
    struct Case {
        int a, b;
        Checks expected;
    };
    // The pair {2, 1} must give 001 01. The last two rows cover indexes with no button: -1 in
    // either group, and 5, which lies past the two buttons of group B. Such a group ends up with
    // nothing checked.
    const Case cases[] = {
        {0, 0, {true, false, false, true, false}},
        {2, 1, {false, false, true, false, true}},
        {1, -1, {false, true, false, false, false}},
        {-1, 5, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        CRadioDlg dlg(c.a, c.b);
        Checks seen = {};
        guitest::RunModal([&] { return dlg.DoModal(); },
                          [&] {
                              HWND hwnd = guitest::WaitForDialog(L"Radio");
                              // A failed ASSERT leaves this lambda, not the test body. The
                              // expectations further down then compare against the initial values.
                              ASSERT_TRUE(hwnd);
                              // Must come before Escape, because the buttons can't be asked once
                              // the dialog is gone.
                              seen = ReadChecks(hwnd);
                              guitest::PressKey(VK_ESCAPE);
                          });
        EXPECT_EQ(c.expected, seen) << "a=" << c.a << " b=" << c.b;
    }
}

TEST(DdxRadio, SaveReadsTheCheckedIndexOfEachGroup) {
    // Both groups start at 0, so the expected 2 and 1 can't be left over from the load.
    CRadioDlg dlg(0, 0);
    const INT_PTR result = guitest::RunModal(
        [&] { return dlg.DoModal(); },
        [&] {
            HWND hwnd = guitest::WaitForDialog(L"Radio");
            ASSERT_TRUE(hwnd);
            guitest::Click(::GetDlgItem(hwnd, IDC_RADIO_A2));
            guitest::Click(::GetDlgItem(hwnd, IDC_RADIO_B1));
            // The result of the wait is dropped on purpose of the next line: on a timeout that
            // expectation fails and prints the buttons as they stand.
            guitest::WaitUntil([&] { return ReadChecks(hwnd) == Checks{false, false, true, false, true}; });
            EXPECT_EQ((Checks{false, false, true, false, true}), ReadChecks(hwnd));
            guitest::PressKey(VK_RETURN);  // no default button: IDOK, OnOK saves
        });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(2, dlg.m_a);
    EXPECT_EQ(1, dlg.m_b);
}

TEST(DdxRadio, SaveGivesMinusOneForAGroupWithNothingChecked) {
    // After the load the members hold values that only a save can replace.
    struct CStaleDlg : CRadioDlg {
        // The load checks A1 and leaves group B blank, which is the state the later save has to
        // report.
        CStaleDlg() : CRadioDlg(1, -1) {}
        BOOL OnInitDialog() override {
            // The base must run first, since it does the load from 1 and -1. Setting the members
            // to 7 afterwards changes no button on the screen.
            CRadioDlg::OnInitDialog();
            m_a = 7;
            m_b = 7;
            return TRUE;
        }
    } dlg;
    const INT_PTR result = guitest::RunModal(
        [&] { return dlg.DoModal(); },
        [&] {
            HWND hwnd = guitest::WaitForDialog(L"Radio");
            ASSERT_TRUE(hwnd);
            guitest::FocusControl(::GetDlgItem(hwnd, IDC_RADIO_A1));  // a push-button-free focus for Enter
            guitest::PressKey(VK_RETURN);
        });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(1, dlg.m_a);
    // If the save skipped a group with nothing checked, the 7 from OnInitDialog would still be
    // here. In the same way m_a has to come back from 7 to 1.
    EXPECT_EQ(-1, dlg.m_b);
}

// An edit control bound to its own object: sees its own clicks, keeps the edit's behaviour.
class CClickEdit : public CEdit {
public:
    // Not owned. It must be set before the first click arrives, because OnLButtonDown uses it
    // unchecked, and the log must outlive the binding.
    guitest::EventLog* log = nullptr;
    // Goes up once for each binding, so a repeated exchange that bound the edit again would show
    // as 2.
    int preSubclassCalls = 0;

protected:
    void PreSubclassWindow() override { ++preSubclassCalls; }
    // Reached through the message map below, not as a virtual. The point is in client coordinates,
    // so a click at 2,3 with the left button down logs "edit click 2,3 left".
    void OnLButtonDown(UINT nFlags, CPoint point) {
        log->Add("edit click " + std::to_string(point.x) + "," + std::to_string(point.y) +
                 ((nFlags & MK_LBUTTON) ? " left" : ""));
        // Hands the click on to the edit's normal processing. Without it the edit would neither
        // take the focus nor move its caret.
        CEdit::OnLButtonDown(nFlags, point);
    }
    // Swallows the letter x before the edit control sees it.
    BOOL PreTranslateMessage(MSG* msg) override { return msg->message == WM_CHAR && msg->wParam == 'x'; }
    DECLARE_MESSAGE_MAP()
};

// Messages without a row here are looked up in CEdit's map next.
BEGIN_MESSAGE_MAP(CClickEdit, CEdit)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class CEditsDlg : public CDialog {
public:
    // The log is declared before m_edit and so destroyed after it, which keeps the pointer valid
    // for the edit's whole life.
    CEditsDlg() : CDialog(IDD_EDITS) { m_edit.log = &log; }
    guitest::EventLog log;
    CClickEdit m_edit;
    // Taken during the run, because m_edit.m_hWnd is null again by the time the test can look.
    HWND boundDuringRun = nullptr;
    bool boundToObject = false;

protected:
    // The first exchange binds m_edit to the control. Later ones, load or save, come through the
    // same line and must find it already bound.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_EDIT_SUBCLASSED, m_edit); }
    BOOL OnInitDialog() override {
        // The base call makes the first exchange, so m_edit has its window from here on. With the
        // two UpdateData calls that makes three exchanges for a single binding.
        CDialog::OnInitDialog();
        UpdateData(FALSE);  // a second exchange must not bind again
        UpdateData(TRUE);
        boundDuringRun = m_edit.m_hWnd;
        // The permanent lookup makes no temporary object for an unknown window, so a match proves
        // that the window is tied to m_edit itself.
        boundToObject = CWnd::FromHandlePermanent(m_edit.m_hWnd) == &m_edit;
        return TRUE;
    }
};

TEST(DdxControl, TheBoundEditSeesItsOwnClicksAndStillPlacesTheCaret) {
    CEditsDlg dlg;
    int caretStart = -1;
    HWND edit = nullptr;
    HWND focused = nullptr;
    guitest::RunModal([&] { return dlg.DoModal(); },
                      [&] {
                          HWND hwnd = guitest::WaitForDialog(L"Subclass");
                          ASSERT_TRUE(hwnd);
                          edit = ::GetDlgItem(hwnd, IDC_EDIT_SUBCLASSED);
                          ::SetWindowTextW(edit, L"0123456789");
                          // It also puts the focus in the other edit, so the later focus check
                          // shows that the click on the bound edit moved it.
                          guitest::Click(::GetDlgItem(hwnd, IDC_EDIT_PLAIN));  // not bound: no event
                          guitest::ClickClient(edit, POINT{2, 3});             // left of the first character
                          guitest::WaitUntil([&] { return !dlg.log.Events().empty(); });
                          // The event alone is not enough: OnLButtonDown logs before it calls the
                          // base, and the focus moves in that base call.
                          guitest::WaitUntil([&] { return guitest::FocusedWindow(hwnd) == edit; });
                          focused = guitest::FocusedWindow(hwnd);
                          DWORD start = 0;
                          ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
                          caretStart = static_cast<int>(start);
                          guitest::PressKey(VK_ESCAPE);
                      });
    EXPECT_EQ(edit, dlg.boundDuringRun);
    EXPECT_EQ(edit, focused);
    EXPECT_TRUE(dlg.boundToObject);
    EXPECT_EQ(1, dlg.m_edit.preSubclassCalls);
    // Exactly one entry: the click on the plain edit left no trace.
    EXPECT_EQ((std::vector<std::string>{"edit click 2,3 left"}), dlg.log.Events());
    EXPECT_EQ(0, caretStart);               // the default processing ran: the caret went to the click
    EXPECT_EQ(nullptr, dlg.m_edit.m_hWnd);  // let go when the window went
}

TEST(DdxControl, PreTranslateMessageOfTheBoundControlCanSwallowInput) {
    CEditsDlg dlg;
    std::wstring bound, plain;
    guitest::RunModal([&] { return dlg.DoModal(); },
                      [&] {
                          HWND hwnd = guitest::WaitForDialog(L"Subclass");
                          ASSERT_TRUE(hwnd);
                          guitest::Click(::GetDlgItem(hwnd, IDC_EDIT_SUBCLASSED));
                          // Four characters arrive as a, x, b, x. Both x are stopped before
                          // dispatch, which leaves "ab".
                          guitest::TypeText(L"axbx");
                          guitest::Click(::GetDlgItem(hwnd, IDC_EDIT_PLAIN));
                          // The same keys go to an edit without an object, which shows that the
                          // filter works per control and not for the whole dialog.
                          guitest::TypeText(L"axbx");
                          // Typed in order: the first box has had its keys when the second shows all.
                          guitest::WaitUntil([&] { return guitest::DlgItemTextW(hwnd, IDC_EDIT_PLAIN) == L"axbx"; });
                          bound = guitest::DlgItemTextW(hwnd, IDC_EDIT_SUBCLASSED);
                          plain = guitest::DlgItemTextW(hwnd, IDC_EDIT_PLAIN);
                          guitest::PressKey(VK_ESCAPE);
                      });
    EXPECT_EQ(L"ab", bound);
    EXPECT_EQ(L"axbx", plain);
}

TEST(DdxControl, EditSelectionThroughTheBoundObject) {
    struct CSelDlg : CEditsDlg {
        // The -1 start values differ from all expected results, so a GetSel that wrote nothing
        // would be noticed.
        int start = -1, end = -1;
        DWORD packed = 0;
        int allStart = -1, allEnd = -1;
        BOOL OnInitDialog() override {
            // Binds m_edit. The calls on it below need its window and so can't come earlier.
            CEditsDlg::OnInitDialog();
            m_edit.SetWindowText("0123456789");
            m_edit.SetSel(2, 5);
            m_edit.GetSel(start, end);
            // The form without arguments packs start into the low word and end into the high word:
            // 2 + 5 * 65536 = 327682.
            packed = m_edit.GetSel();
            // From 0 to -1 selects the whole text, which reads back as 0 and 10 for ten
            // characters.
            m_edit.SetSel(0, -1);
            m_edit.GetSel(allStart, allEnd);
            return FALSE;  // keep the selection: the focus is not moved by the system
        }
    } dlg;
    guitest::RunModal([&] { return dlg.DoModal(); },
                      [&] {
                          ASSERT_TRUE(guitest::WaitForDialog(L"Subclass"));
                          guitest::PressKey(VK_ESCAPE);
                      });
    EXPECT_EQ(2, dlg.start);
    EXPECT_EQ(5, dlg.end);
    EXPECT_EQ(static_cast<DWORD>(MAKELONG(2, 5)), dlg.packed);
    EXPECT_EQ(0, dlg.allStart);
    EXPECT_EQ(10, dlg.allEnd);
}

// Giving the window back: its own procedure again, no more events, and a temporary object on the
// same window never takes the binding over.
TEST(Subclassing, UnsubclassAndTheObjectsEndGiveTheWindowItsProcedureBack) {
    struct CLifeDlg : CEditsDlg {
        // On the heap because its destructor is part of what is tested. OnInitDialog deletes it,
        // so the pointer dangles after that and must not be used.
        CClickEdit* heapEdit = new CClickEdit;
        // The window's procedure at four stages. The first is the reference that the last two must
        // equal.
        WNDPROC before = nullptr, whileBound = nullptr, afterUnsubclass = nullptr, afterDelete = nullptr;
        HWND unsubclassed = nullptr;
        bool temporaryKeptBinding = false;
        bool reboundAfterUnsubclass = false;
        BOOL OnInitDialog() override {
            CEditsDlg::OnInitDialog();
            HWND plain = ::GetDlgItem(m_hWnd, IDC_EDIT_PLAIN);
            // Each snapshot uses the same W call, since the A and W variants can report different
            // values for one window and the pointers would not compare.
            auto procOf = [](HWND h) { return reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(h, GWLP_WNDPROC)); };
            before = procOf(plain);
            heapEdit->log = &log;
            heapEdit->SubclassWindow(plain);
            whileBound = procOf(plain);
            CWnd temporary;
            // Puts a second object on a window that heapEdit already holds. Detach then empties it
            // before it goes out of scope, and the lookup after that must still find heapEdit.
            temporary.Attach(plain);
            temporary.Detach();
            temporaryKeptBinding = CWnd::FromHandlePermanent(plain) == heapEdit;
            unsubclassed = heapEdit->UnsubclassWindow();
            afterUnsubclass = procOf(plain);
            // Bound a second time, so that the delete below meets a live binding and not one
            // already given up.
            reboundAfterUnsubclass = heapEdit->SubclassWindow(plain) != FALSE;
            delete heapEdit;  // still subclassed: the destructor gives the window back
            afterDelete = procOf(plain);
            return TRUE;
        }
    } dlg;
    std::wstring typed;
    guitest::RunModal([&] { return dlg.DoModal(); },
                      [&] {
                          HWND hwnd = guitest::WaitForDialog(L"Subclass");
                          ASSERT_TRUE(hwnd);
                          guitest::Click(::GetDlgItem(hwnd, IDC_EDIT_PLAIN));  // reaches no deleted object
                          guitest::TypeText(L"ok");
                          guitest::WaitUntil([&] { return guitest::DlgItemTextW(hwnd, IDC_EDIT_PLAIN) == L"ok"; });
                          typed = guitest::DlgItemTextW(hwnd, IDC_EDIT_PLAIN);
                          guitest::PressKey(VK_ESCAPE);
                      });
    // Needed for the two equalities below to mean anything: the binding must really have changed
    // the procedure.
    EXPECT_NE(dlg.before, dlg.whileBound);
    EXPECT_TRUE(dlg.temporaryKeptBinding);
    EXPECT_NE(nullptr, dlg.unsubclassed);
    EXPECT_EQ(dlg.before, dlg.afterUnsubclass);
    EXPECT_TRUE(dlg.reboundAfterUnsubclass);
    EXPECT_EQ(dlg.before, dlg.afterDelete);
    // The dialog's own m_edit shares this log, but nothing clicks it, so an entry could come only
    // from the click on the plain edit.
    EXPECT_TRUE(dlg.log.Events().empty()) << ::testing::PrintToString(dlg.log.Events());
    EXPECT_EQ(L"ok", typed);
}

}  // namespace

namespace {

// Someone else's subclass above ours: calls on whatever procedure it found.
WNDPROC g_foreignBelow = nullptr;
// Goes through CallWindowProcW because the stored value may be a handle that can't be called as a
// function.
LRESULT CALLBACK ForeignProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::CallWindowProcW(g_foreignBelow, hwnd, message, wParam, lParam);
}

}  // namespace

// We let go while a foreign procedure sits above ours, then bind a new object: whether the
// foreign procedure has gone again or stays, the new object sees the clicks and the edit still
// works (calling on our own procedure would recurse until the stack runs out).
TEST(Subclassing, BindingAgainAfterAForeignSubclassCallsTheRealProcedure) {
    for (const bool foreignLeaves : {true, false}) {
        struct CRebindDlg : CEditsDlg {
            bool foreignLeaves = true;
            CClickEdit first, second;
            BOOL OnInitDialog() override {
                CEditsDlg::OnInitDialog();
                HWND plain = ::GetDlgItem(m_hWnd, IDC_EDIT_PLAIN);
                first.log = &log;
                second.log = &log;
                first.SubclassWindow(plain);
                // The return value is the procedure installed by first's binding. Messages now run
                // from ForeignProc to that one and then to the edit.
                g_foreignBelow = reinterpret_cast<WNDPROC>(
                    ::SetWindowLongPtrW(plain, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ForeignProc)));
                // First lets go while it is not on top, so what ForeignProc calls on to is still
                // the procedure from first's binding.
                first.UnsubclassWindow();
                // Puts back what ForeignProc had found, which is our own procedure and not the
                // edit's. Second then meets our procedure on the window in one round and
                // ForeignProc in the other.
                if (foreignLeaves) ::SetWindowLongPtrW(plain, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_foreignBelow));
                second.SubclassWindow(plain);
                return TRUE;
            }
        } dlg;
        // Has to be set before the run, because OnInitDialog reads it.
        dlg.foreignLeaves = foreignLeaves;
        std::wstring typed;
        guitest::RunModal([&] { return dlg.DoModal(); },
                          [&] {
                              HWND hwnd = guitest::WaitForDialog(L"Subclass");
                              ASSERT_TRUE(hwnd);
                              guitest::ClickClient(::GetDlgItem(hwnd, IDC_EDIT_PLAIN), POINT{2, 3});
                              guitest::TypeText(L"ok");
                              guitest::WaitUntil([&] { return guitest::DlgItemTextW(hwnd, IDC_EDIT_PLAIN) == L"ok"; });
                              typed = guitest::DlgItemTextW(hwnd, IDC_EDIT_PLAIN);
                              guitest::PressKey(VK_ESCAPE);
                          });
        const char* name = foreignLeaves ? "foreign procedure gone" : "foreign procedure stays";
        // Both edits write the same text to the same log, so a click that also reached first would
        // show as two entries.
        EXPECT_EQ((std::vector<std::string>{"edit click 2,3 left"}), dlg.log.Events()) << name;
        EXPECT_EQ(L"ok", typed) << name;
        EXPECT_EQ(nullptr, dlg.second.m_hWnd) << name;  // let go when the window went
    }
}
