// Map rows that carry an argument: each names one control and hands its own number to a shared
// handler, so the handler needs no lookup of the control's ID.
#include <gtest/gtest.h>

#include "TestApp.h"
#include "TestDialogs.h"
#include "framework/Afx.h"
#include "gui/support/EventLog.h"
#include "gui/support/GuiTest.h"

namespace {

using Events = std::vector<std::string>;

// Logs each handler call as a word and the row's number, so the log shows which map row matched
// and in what order.
class CArgumentDlg : public CDialog {
public:
    CArgumentDlg() : CDialog(IDD_DISPATCH) {}
    guitest::EventLog log;

protected:
    void OnRowClicked(int row) { log.Add("clicked " + std::to_string(row)); }
    void OnRowLeft(int row) { log.Add("left " + std::to_string(row)); }
    DECLARE_MESSAGE_MAP()
};

// Three click rows share OnRowClicked and differ only in the number: 7, -2 or 40. ON_CONTROL_ARG
// names the notification code itself, where the other macros imply it.
BEGIN_MESSAGE_MAP(CArgumentDlg, CDialog)
ON_BN_CLICKED_ARG(IDC_RANGE_FIRST, &CArgumentDlg::OnRowClicked, 7)
ON_BN_CLICKED_ARG(IDC_RANGE_LAST, &CArgumentDlg::OnRowClicked, -2)
ON_EN_KILLFOCUS_ARG(IDC_ROW_EDIT0, &CArgumentDlg::OnRowLeft, 0)
ON_EN_KILLFOCUS_ARG(IDC_ROW_EDIT1, &CArgumentDlg::OnRowLeft, 1)
ON_CONTROL_ARG(BN_CLICKED, IDC_BUTTON_A, &CArgumentDlg::OnRowClicked, 40)
END_MESSAGE_MAP()

HWND Item(HWND dialog, int id) {
    return ::GetDlgItem(dialog, id);
}

// The middle button of the range has no row: its click reaches no handler.
TEST(MessageMapArgument, EachRowHandsItsArgumentToTheHandler) {
    CArgumentDlg dlg;
    const INT_PTR result = guitest::RunModal([&] { return dlg.DoModal(); },
                                             [&] {
                                                 HWND hwnd = guitest::WaitForDialog(L"Dispatch");
                                                 ASSERT_TRUE(hwnd);
                                                 // The order of the clicks matters: an edit control
                                                 // reports its loss of focus only when the next click
                                                 // takes the focus away. This click logs nothing yet;
                                                 // the one on IDC_RANGE_LAST logs "left 1" as the
                                                 // button is pressed, then "clicked -2" as it is
                                                 // released.
                                                 guitest::Click(Item(hwnd, IDC_ROW_EDIT1));
                                                 guitest::Click(Item(hwnd, IDC_RANGE_LAST));
                                                 guitest::Click(Item(hwnd, IDC_RANGE_MIDDLE));
                                                 guitest::Click(Item(hwnd, IDC_ROW_EDIT0));
                                                 guitest::Click(Item(hwnd, IDC_RANGE_FIRST));
                                                 guitest::Click(Item(hwnd, IDC_BUTTON_A));
                                                 guitest::WaitForUiIdle();
                                                 // Escape closes the dialog with IDCANCEL, the result
                                                 // checked below.
                                                 guitest::PressKey(VK_ESCAPE);
                                             });
    EXPECT_EQ(IDCANCEL, result);
    // Compares the whole list, so an extra entry, such as one from the middle button, fails the
    // test as surely as a missing one.
    EXPECT_EQ((Events{"left 1", "clicked -2", "left 0", "clicked 7", "clicked 40"}), dlg.log.Events());
}

}  // namespace
