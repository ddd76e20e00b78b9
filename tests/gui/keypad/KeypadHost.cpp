/*
 * Runs a modal MFC dialog with three CEditV boxes and records what reaches it, while a script
 * clicks and types from outside. RunHost makes the dialog the main window, hands its handle to the
 * script and closes it afterwards. The message handlers write to one event log, which the tests
 * compare as text. A counter kept by a subclass procedure around the boxes lets that log tell a
 * notification sent during a click from one that comes later.
 */
#include "KeypadHost.h"

#include <gtest/gtest.h>

#include "KeypadHostIds.h"
#include "dialogs/RowEditedMessage.h"
#include "gui/support/GuiTest.h"

// The one application object of this test program; the host becomes its main window.
CWinApp g_keypadTestApp;

namespace {

// The boxes' procedure after DDX_Control (the layer's, the same for every bound window) and how
// deep the UI thread is inside a box's WM_LBUTTONDOWN: UM_ROW_EDITED that is sent arrives inside
// the click, one that is posted only after it.
WNDPROC g_boxProc = nullptr;
int g_clickDepth = 0;

// The wrapped procedure returns only when the click is fully handled, including any modal loop it
// runs, so the depth stays above 0 for all that time.
LRESULT CALLBACK CountClicks(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_LBUTTONDOWN) return ::CallWindowProcW(g_boxProc, hwnd, message, wParam, lParam);
    ++g_clickDepth;
    const LRESULT result = ::CallWindowProcW(g_boxProc, hwnd, message, wParam, lParam);
    --g_clickDepth;
    return result;
}

}  // namespace

// The range 1015 to 1118 takes in all three boxes, 1016 included; IDC_HOST_OTHER, 1001, lies below
// it, so its focus changes are not logged.
BEGIN_MESSAGE_MAP(CKeypadHost, CDialog)
ON_MESSAGE(UM_ROW_EDITED, &CKeypadHost::OnRowEdited)
ON_MESSAGE(kSetKeypadOption, &CKeypadHost::OnSetKeypadOption)
ON_WM_HELPINFO()
ON_CONTROL_RANGE(EN_SETFOCUS, IDC_HOST_HEX, IDC_HOST_PARAM, &CKeypadHost::OnBoxSetFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_HOST_HEX, IDC_HOST_PARAM, &CKeypadHost::OnBoxKillFocus)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CKeypadHost::CKeypadHost() : CDialog(IDD_KEYPAD_HOST) {}

void CKeypadHost::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_HOST_HEX, m_hexBox);
    DDX_Control(pDX, IDC_HOST_DEC, m_decBox);
    DDX_Control(pDX, IDC_HOST_PARAM, m_paramBox);
}

BOOL CKeypadHost::OnInitDialog() {
    // Must come first: it runs DoDataExchange, and until then the boxes have no m_hWnd to
    // subclass.
    CDialog::OnInitDialog();
    struct Setup {
        CEditV& box;
        int row;
        int source;
    };
    const Setup setups[] = {{m_hexBox, 2, FromHex}, {m_decBox, 2, FromDec}, {m_paramBox, 12, FromDec}};
    for (const Setup& s : setups) {
        // A pointer, not a copy: a later kSetKeypadOption changes the value for all three boxes at
        // once.
        s.box.m_pKeypadOption = &m_keypadOption;
        s.box.m_hNotifyWnd = m_hWnd;
        s.box.m_row = s.row;
        s.box.m_source = s.source;
        // Each pass overwrites the one saved pointer, which works only because the three boxes
        // share the same procedure.
        g_boxProc = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(s.box.m_hWnd, GWLP_WNDPROC));
        ::SetWindowLongPtrW(s.box.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountClicks));
    }
    return TRUE;
}

void CKeypadHost::OnDestroy() {
    // WM_DESTROY reaches the dialog before its children are destroyed, so the boxes still exist
    // here and go through their own teardown with their former procedure back.
    for (CEditV* box : {&m_hexBox, &m_decBox, &m_paramBox}) {
        ::SetWindowLongPtrW(box->m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_boxProc));
    }
    CDialog::OnDestroy();
}

LRESULT CKeypadHost::OnRowEdited(WPARAM wParam, LPARAM lParam) {
    const int row = static_cast<int>(wParam);
    const int source = static_cast<int>(lParam);
    // Row and source must both match, as two boxes share row 2: (2, FromDec) picks m_decBox. With
    // no match the "?" stays and shows up in the log.
    CString text = "?";
    for (CEditV* box : {&m_hexBox, &m_decBox, &m_paramBox}) {
        if (box->m_row == row && box->m_source == source) box->GetWindowText(text);
    }
    CString entry;
    entry.Format("edited %d %d '%s' %s", row, source, text.GetString(),
                 g_clickDepth > 0 ? "inside the click" : "after the click");
    log.Add(entry.GetString());
    return 1;
}

LRESULT CKeypadHost::OnSetKeypadOption(WPARAM wParam, LPARAM) {
    m_keypadOption = static_cast<int>(wParam);
    return 0;
}

BOOL CKeypadHost::OnHelpInfo(HELPINFO*) {
    log.Add("help");
    return TRUE;
}

void CKeypadHost::OnBoxSetFocus(UINT id) {
    log.Add("setfocus " + std::to_string(id));
}

void CKeypadHost::OnBoxKillFocus(UINT id) {
    log.Add("killfocus " + std::to_string(id));
}

namespace keypadtest {

namespace {

// The host is a local of the test, so the pointer is cleared before it can dangle.
struct MainWindowScope {
    explicit MainWindowScope(CWnd* main) { AfxGetApp()->m_pMainWnd = main; }
    ~MainWindowScope() { AfxGetApp()->m_pMainWnd = nullptr; }
};

// #32770 is the class of ordinary dialogs, the host included; the caption singles out the keypad,
// and the process id rules out other programs' dialogs.
bool IsKeypad(HWND hwnd) {
    wchar_t name[16] = {};
    ::GetClassNameW(hwnd, name, 16);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hwnd, &pid);
    return pid == ::GetCurrentProcessId() && ::IsWindowVisible(hwnd) && std::wstring(name) == L"#32770" &&
           guitest::TextW(hwnd) == L"Dialog";
}

BOOL CALLBACK FindKeypad(HWND hwnd, LPARAM lParam) {
    if (!IsKeypad(hwnd)) return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hwnd;
    // FALSE ends the enumeration at the first match.
    return FALSE;
}

}  // namespace

void RunHost(CKeypadHost& host, const std::function<void(HWND)>& script) {
    MainWindowScope scope(&host);
    guitest::RunModal([&] { return host.DoModal(); },
                      [&] {
                          HWND hwnd = guitest::WaitForDialog(L"Keypad host");
                          if (!hwnd) return;
                          // A failed ASSERT inside the script returns only from the script, so the
                          // host is still told to close.
                          script(hwnd);
                          ::PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
                      });
}

HWND OpenKeypadNow() {
    HWND found = nullptr;
    ::EnumWindows(FindKeypad, reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND ClickToOpenKeypad(HWND box) {
    guitest::Click(box);
    return guitest::WaitForDialog(L"Dialog");
}

void ClickControl(HWND dialog, int id) {
    guitest::Click(::GetDlgItem(dialog, id));
    guitest::WaitForUiIdle();
}

void WaitKeypadClosed(HWND keypad) {
    guitest::WaitForWindowGone(keypad);
    guitest::WaitForUiIdle();
}

std::wstring Text(HWND window) {
    return guitest::TextW(window);
}

void WaitForText(HWND window, const std::wstring& text) {
    guitest::WaitUntil([&] { return guitest::TextW(window) == text; });
}

void SetText(HWND window, const std::wstring& text) {
    ::SetWindowTextW(window, text.c_str());
}

bool Enabled(HWND dialog, int id) {
    return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE;
}

std::vector<std::string> EditedEvents(const CKeypadHost& host) {
    std::vector<std::string> edited;
    for (const std::string& event : host.log.Events()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (event.rfind("edited", 0) == 0) edited.push_back(event);
    }
    return edited;
}

}  // namespace keypadtest
