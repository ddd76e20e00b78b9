// CDialog's modal run: how it ends, which window owns it, nesting.
#include <gtest/gtest.h>

#include "TestDialogs.h"
#include "framework/Afx.h"
#include "gui/support/EventLog.h"
#include "gui/support/GuiTest.h"

namespace {

using Events = std::vector<std::string>;

// Logs the virtual calls of a modal run and passes each to the base.
class CLoggingDlg : public CDialog {
public:
    explicit CLoggingDlg(UINT id = IDD_PLAIN) : CDialog(id) {}
    // Filled in call order, so a test can compare the whole run as one list.
    guitest::EventLog log;

protected:
    BOOL OnInitDialog() override {
        // Logged before the base call, because the base does the load. This gives "init", "load".
        log.Add("init");
        return CDialog::OnInitDialog();
    }
    // Records just the direction: m_bSaveAndValidate is true when data goes from the controls to
    // the members. No control is exchanged.
    void DoDataExchange(CDataExchange* pDX) override { log.Add(pDX->m_bSaveAndValidate ? "save" : "load"); }
    void OnOK() override {
        // Written first, since the base call saves the data. A run ended by OK therefore reads
        // "ok", "save".
        log.Add("ok");
        CDialog::OnOK();
    }
    void OnCancel() override {
        log.Add("cancel");
        CDialog::OnCancel();
    }
};

// The main window of the owner tests: its "Open" button runs an inner dialog with no parent.
class COuterDlg : public CLoggingDlg {
public:
    // Not owned. RunNested clicks Open, so it must be set before that call.
    CDialog* inner = nullptr;
    // The 0 is neither IDOK nor IDCANCEL, so a test can tell that the inner run has ended.
    INT_PTR innerResult = 0;

protected:
    // Blocks inside the outer dialog's message handler until the inner dialog closes. The outer
    // modal run stays on the stack below it.
    void OnOpen() { innerResult = inner->DoModal(); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COuterDlg, CLoggingDlg)
ON_BN_CLICKED(IDC_OPEN, &COuterDlg::OnOpen)
END_MESSAGE_MAP()

struct MainWindowScope {
    // Declare it after the dialogs it points to, so that the application lets go of the pointer
    // before they are destroyed.
    explicit MainWindowScope(CWnd* main) { AfxGetApp()->m_pMainWnd = main; }
    // Resets to null and not to the former value, so these scopes must not be nested.
    ~MainWindowScope() { AfxGetApp()->m_pMainWnd = nullptr; }
};

TEST(DoModal, EscapeEndsWithIdCancelThroughOnCancel) {
    CLoggingDlg dlg;
    const INT_PTR result = guitest::RunModal([&] { return dlg.DoModal(); },
                                             [&] {
                                                 ASSERT_TRUE(guitest::WaitForDialog(L"Plain"));
                                                 guitest::PressKey(VK_ESCAPE);
                                             });
    EXPECT_EQ(IDCANCEL, result);
    // There is no "save": cancelling leaves the members alone.
    EXPECT_EQ((Events{"init", "load", "cancel"}), dlg.log.Events());
    EXPECT_EQ(nullptr, dlg.m_hWnd);
}

TEST(DoModal, TheCloseBoxEndsWithIdCancel) {
    CLoggingDlg dlg;
    const INT_PTR result = guitest::RunModal([&] { return dlg.DoModal(); },
                                             [&] {
                                                 HWND hwnd = guitest::WaitForDialog(L"Plain");
                                                 ASSERT_TRUE(hwnd);
                                                 POINT close;
                                                 // Looks for a spot in the frame that hit-tests as
                                                 // the close box, so the test depends on no fixed
                                                 // coordinates.
                                                 ASSERT_TRUE(guitest::FindNonClientPoint(hwnd, HTCLOSE, &close));
                                                 guitest::ClickAt(close);
                                             });
    EXPECT_EQ(IDCANCEL, result);
    // The same list as for Escape, so the close box goes through OnCancel too.
    EXPECT_EQ((Events{"init", "load", "cancel"}), dlg.log.Events());
}

TEST(DoModal, EnterWithoutADefaultButtonRunsOnOkWhichSavesTheData) {
    CLoggingDlg dlg;
    const INT_PTR result =
        guitest::RunModal([&] { return dlg.DoModal(); },
                          [&] {
                              HWND hwnd = guitest::WaitForDialog(L"Plain");
                              ASSERT_TRUE(hwnd);
                              guitest::Click(::GetDlgItem(hwnd, IDC_EDIT));  // Enter on a push button would click it
                              guitest::PressKey(VK_RETURN);
                          });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ((Events{"init", "load", "ok", "save"}), dlg.log.Events());
}

TEST(DoModal, AMissingTemplateGivesMinusOne) {
    CDialog dlg(999);
    // No window comes up, so the call returns at once and needs no second callback to close it.
    EXPECT_EQ(-1, dlg.DoModal());
    EXPECT_EQ(nullptr, dlg.m_hWnd);
}

struct OwnerSeen {
    HWND outer = nullptr;
    HWND inner = nullptr;
    // Starts as -1 because null is a real answer here: it means the inner dialog has no owner.
    HWND innerOwner = reinterpret_cast<HWND>(-1);
    // This flag and the next start opposite to what is expected, so a run that stops early can't
    // pass.
    bool outerEnabledWhileInner = true;
    bool outerEnabledAfter = false;
};

// Opens the inner dialog from the outer one with a real click, looks at its owner, closes both.
OwnerSeen RunNested(COuterDlg& outer, const wchar_t* innerCaption, INT_PTR* outerResult) {
    OwnerSeen seen;
    *outerResult =
        guitest::RunModal([&] { return outer.DoModal(); },
                          [&] {
                              seen.outer = guitest::WaitForDialog(L"Plain");
                              ASSERT_TRUE(seen.outer);
                              // Starts the inner modal run through OnOpen, so outer.inner must be
                              // set by now.
                              guitest::Click(::GetDlgItem(seen.outer, IDC_OPEN));
                              seen.inner = guitest::WaitForDialog(innerCaption);
                              ASSERT_TRUE(seen.inner);
                              // Owner and enabled state are read while the inner dialog is still
                              // open, since both are lost or changed by the Escape.
                              seen.innerOwner = ::GetWindow(seen.inner, GW_OWNER);
                              seen.outerEnabledWhileInner = ::IsWindowEnabled(seen.outer) != FALSE;
                              guitest::PressKey(VK_ESCAPE);
                              guitest::WaitForWindowGone(seen.inner);
                              // A click on a window that is still disabled would be lost, so the
                              // outer has to be enabled before the click below.
                              guitest::WaitUntil([&] { return ::IsWindowEnabled(seen.outer) != FALSE; });
                              seen.outerEnabledAfter = ::IsWindowEnabled(seen.outer) != FALSE;
                              guitest::Click(::GetDlgItem(seen.outer, IDC_EDIT));  // the outer may not be active again
                              guitest::PressKey(VK_ESCAPE);
                          });
    return seen;
}

TEST(DoModal, WithoutAParentTheMainWindowOwnsTheDialog) {
    COuterDlg outer;
    CLoggingDlg inner(IDD_INNER);
    outer.inner = &inner;
    // The outer has no window yet at this point. It has one by the time its button opens the inner
    // dialog, and that is when the owner is chosen.
    MainWindowScope scope(&outer);
    INT_PTR outerResult = 0;
    const OwnerSeen seen = RunNested(outer, L"Inner", &outerResult);
    EXPECT_EQ(seen.outer, seen.innerOwner);
    EXPECT_FALSE(seen.outerEnabledWhileInner);
    EXPECT_TRUE(seen.outerEnabledAfter);
    EXPECT_EQ(IDCANCEL, outer.innerResult);
    EXPECT_EQ(IDCANCEL, outerResult);
    EXPECT_EQ((Events{"init", "load", "cancel"}), inner.log.Events());
    EXPECT_EQ((Events{"init", "load", "cancel"}), outer.log.Events());
}

TEST(DoModal, WithoutAMainWindowTheActiveWindowOwnsTheDialog) {
    COuterDlg outer;
    CLoggingDlg inner(IDD_INNER);
    outer.inner = &inner;
    // With a main window set, the owner would be found by the other rule and the test would prove
    // nothing.
    ASSERT_EQ(nullptr, AfxGetMainWnd());
    INT_PTR outerResult = 0;
    const OwnerSeen seen = RunNested(outer, L"Inner", &outerResult);
    EXPECT_EQ(seen.outer, seen.innerOwner);
    EXPECT_FALSE(seen.outerEnabledWhileInner);
    EXPECT_EQ(IDCANCEL, outerResult);
}

TEST(DoModal, AMainWindowThatIsNotAWindowYetIsPassedOver) {
    COuterDlg outer;
    CLoggingDlg inner(IDD_INNER);
    CLoggingDlg notOpen;
    outer.inner = &inner;
    // notOpen is not run, so it is a main window without a handle. The choice must go on to the
    // active window and not end with no owner.
    MainWindowScope scope(&notOpen);
    INT_PTR outerResult = 0;
    const OwnerSeen seen = RunNested(outer, L"Inner", &outerResult);
    EXPECT_EQ(seen.outer, seen.innerOwner);  // the active window
}

TEST(DoModal, TheMainWindowItselfHasNoOwner) {
    COuterDlg outer;
    CLoggingDlg mainDlg(IDD_INNER);
    outer.inner = &mainDlg;
    MainWindowScope scope(&mainDlg);  // opened while another dialog is active
    INT_PTR outerResult = 0;
    const OwnerSeen seen = RunNested(outer, L"Inner", &outerResult);
    // The dialog being opened is the main window and can't own itself. The active outer dialog is
    // not taken in its place.
    EXPECT_EQ(nullptr, seen.innerOwner);
    EXPECT_EQ(IDCANCEL, outer.innerResult);
}

TEST(DoModal, AnExplicitParentOwnsTheDialog) {
    // A window that is neither the main window nor the active one.
    HWND other = ::CreateWindowExW(0, L"STATIC", L"other", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(other);
    CWnd parent;
    parent.Attach(other);
    COuterDlg outer;
    CDialog withParent(IDD_INNER, &parent);
    outer.inner = &withParent;
    // Makes the outer both main and active window, so the explicit parent has to win over both.
    MainWindowScope scope(&outer);
    INT_PTR outerResult = 0;
    const OwnerSeen seen = RunNested(outer, L"Inner", &outerResult);
    EXPECT_EQ(other, seen.innerOwner);
    // Done before the window is destroyed, so that parent holds no handle to a dead window when
    // its destructor runs.
    parent.Detach();
    ::DestroyWindow(other);
}

}  // namespace
