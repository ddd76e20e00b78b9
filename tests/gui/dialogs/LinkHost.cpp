/*
 * Puts a dialog of hyperlink statics on screen and reads back what it shows. RunHost holds the
 * host in a modal loop while a script drives it with window messages, so the handlers open dialogs
 * and set targets on the thread that owns the windows. The linktest helpers work from window
 * handles, not from the host object. ClassesValue stands apart: it changes a registry value for
 * one scope.
 */
#include "LinkHost.h"

#include <gtest/gtest.h>
#include <vector>

#include "LinkHostIds.h"
#include "dialogs/CAboutDlg.h"
#include "dialogs/CKeyCode.h"
#include "gui/support/GuiTest.h"
#include "gui/support/ScreenPixels.h"

// The one application object of this test program; the host becomes its main window.
CWinApp g_dialogsTestApp;

BEGIN_MESSAGE_MAP(CLinkHost, CDialog)
ON_WM_HELPINFO()
ON_MESSAGE(kOpenKeyCode, &CLinkHost::OnOpenKeyCode)
ON_MESSAGE(kOpenAbout, &CLinkHost::OnOpenAbout)
ON_MESSAGE(kSetClickTarget, &CLinkHost::OnSetClickTarget)
END_MESSAGE_MAP()

CLinkHost::CLinkHost() : CDialog(IDD_LINK_HOST) {}

void CLinkHost::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_LINK_LEFT, m_left);
    DDX_Control(pDX, IDC_LINK_CENTRE, m_centre);
    DDX_Control(pDX, IDC_LINK_RIGHT, m_right);
    DDX_Control(pDX, IDC_LINK_WIDE, m_wide);
    DDX_Control(pDX, IDC_LINK_CLICK, m_click);
}

BOOL CLinkHost::OnInitDialog() {
    CDialog::OnInitDialog();
    m_right.SetLinkTarget(kRightTarget);
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_LINK_OTHER));
    // FALSE tells the dialog manager that the focus is already placed; TRUE would let it move the
    // focus to its own choice of control.
    return FALSE;
}

BOOL CLinkHost::OnHelpInfo(HELPINFO*) {
    ++helpCount;
    return TRUE;
}

LRESULT CLinkHost::OnOpenKeyCode(WPARAM, LPARAM) {
    CKeyCode table;
    // DoModal returns when the table is closed, so a script that sends this message waits until
    // then; one that has to act on the table must post it.
    lastResult = table.DoModal();
    return 0;
}

LRESULT CLinkHost::OnOpenAbout(WPARAM, LPARAM) {
    CAboutDlg about;
    lastResult = about.DoModal();
    return 0;
}

LRESULT CLinkHost::OnSetClickTarget(WPARAM, LPARAM lParam) {
    m_click.SetLinkTarget(reinterpret_cast<const char*>(lParam));
    return 0;
}

namespace linktest {

void RunHost(CLinkHost& host, const std::function<void(HWND host)>& script) {
    g_dialogsTestApp.m_pMainWnd = &host;
    guitest::RunModal([&] { return host.DoModal(); },
                      [&] {
                          HWND hwnd = guitest::WaitForDialog(L"Link host");
                          if (!hwnd) return;
                          guitest::WaitForUiIdle();
                          // A failed ASSERT in the script returns from the script alone, so the
                          // cancel below is still posted and the modal loop ends.
                          script(hwnd);
                          ::PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
                      });
    // The application object outlives the caller's host and must not keep a pointer to it.
    g_dialogsTestApp.m_pMainWnd = nullptr;
}

namespace {

BOOL CALLBACK CollectTooltips(HWND hwnd, LPARAM lParam) {
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hwnd, &pid);
    wchar_t name[64] = {};
    ::GetClassNameW(hwnd, name, 64);
    // EnumWindows reports the top-level windows of other processes too, hence the check of the
    // process.
    if (pid == ::GetCurrentProcessId() && std::wstring(name) == TOOLTIPS_CLASSW) {
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hwnd);
    }
    return TRUE;
}

std::vector<HWND> Tooltips() {
    std::vector<HWND> found;
    ::EnumWindows(CollectTooltips, reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace

std::wstring TooltipTextOf(HWND tip, HWND link) {
    // Starts out empty, so a tooltip without the tool yields an empty string.
    wchar_t text[1024] = {};
    TTTOOLINFOW info = {};
    // This size leaves out the structure's last member, which older common controls do not accept.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.hwnd = link;
    info.uId = 1;
    info.lpszText = text;
    ::SendMessageW(tip, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&info));
    return text;
}

std::wstring TooltipText(HWND link) {
    for (HWND tip : Tooltips()) {
        const std::wstring text = TooltipTextOf(tip, link);
        if (!text.empty()) return text;
    }
    return std::wstring();
}

namespace {

BOOL CALLBACK AppendStaticText(HWND hwnd, LPARAM lParam) {
    wchar_t name[64] = {};
    ::GetClassNameW(hwnd, name, 64);
    if (_wcsicmp(name, L"Static") == 0) *reinterpret_cast<std::wstring*>(lParam) += guitest::TextW(hwnd);
    return TRUE;
}

}  // namespace

std::wstring MessageBoxText(HWND box) {
    std::wstring text;
    ::EnumChildWindows(box, AppendStaticText, reinterpret_cast<LPARAM>(&text));
    return text;
}

HWND VisibleTooltip() {
    for (HWND tip : Tooltips()) {
        if (::IsWindowVisible(tip)) return tip;
    }
    return nullptr;
}

RECT ScreenRect(HWND window) {
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    return rect;
}

int PixelsOf(HWND link, COLORREF colour) {
    guitest::ScreenPixels pixels;
    // -1 keeps a failed capture apart from a count of 0.
    if (!pixels.Capture(ScreenRect(link))) return -1;
    return pixels.CountColour(RECT{0, 0, pixels.Width(), pixels.Height()}, colour);
}

bool Underlined(HWND link) {
    LOGFONTW font = {};
    HFONT handle = reinterpret_cast<HFONT>(::SendMessageW(link, WM_GETFONT, 0, 0));
    // A null handle means the control uses the system font, which counts as not underlined.
    return handle && ::GetObjectW(handle, sizeof font, &font) && font.lfUnderline;
}

POINT Elsewhere() {
    return POINT{5, ::GetSystemMetrics(SM_CYSCREEN) - 5};
}

ClassesValue::ClassesValue(const std::wstring& path, const std::wstring& value) : m_path(path) {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
        m_existed = true;
        wchar_t old[MAX_PATH] = {};
        LONG size = sizeof old;
        ::RegQueryValueW(key, nullptr, old, &size);
        m_oldValue = old;
        ::RegCloseKey(key);
    }
    // Creates missing keys along the path. This must follow the read above, or the old value would
    // be lost.
    if (::RegSetValueW(HKEY_CLASSES_ROOT, path.c_str(), REG_SZ, value.c_str(), 0) != ERROR_SUCCESS) {
        ADD_FAILURE() << "cannot set a value under HKEY_CLASSES_ROOT";
    }
}

// Objects on the same key can be nested: the inner one saved the outer one's value and puts that
// back first.
ClassesValue::~ClassesValue() {
    if (m_existed) {
        ::RegSetValueW(HKEY_CLASSES_ROOT, m_path.c_str(), REG_SZ, m_oldValue.c_str(), 0);
        return;
    }
    // "A\shell\open" gives "A"; without a backslash find returns npos and the whole path is taken.
    const std::wstring top = m_path.substr(0, m_path.find(L'\\'));
    ::RegDeleteTreeW(HKEY_CLASSES_ROOT, top.c_str());
    ::RegDeleteKeyW(HKEY_CLASSES_ROOT, top.c_str());
}

}  // namespace linktest
