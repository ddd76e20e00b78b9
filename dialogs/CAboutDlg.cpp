#include "dialogs/CAboutDlg.h"

#include "LinkTargets.h"
#include "controls/DisplayScaling.h"
#include "framework/Cp1251.h"
#include "framework/DDX.h"
#include "res/resource.h"

namespace {

// The mail program opens a new message with this subject.
constexpr char kMailTarget[] = "mailto:" TRELVIK_MAIL "?Subject=Trelvik";

// The widest line of the text in the edit's font.
int WidestLine(HWND edit, const std::wstring& text) {
    HDC dc = ::GetDC(edit);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(edit, WM_GETFONT, 0, 0)));
    int widest = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(L"\r\n", start);
        if (end == std::wstring::npos) end = text.size();
        SIZE size{0, 0};
        ::GetTextExtentPoint32W(dc, text.c_str() + start, static_cast<int>(end - start), &size);
        if (size.cx > widest) widest = size.cx;
        start = end + 2;
    }
    ::SelectObject(dc, old);
    ::ReleaseDC(edit, dc);
    return widest;
}

}  // namespace

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
ON_WM_HELPINFO()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {
    m_translateMessages = false;
    m_linkSite.ShareToolTip(&m_linkTip);
    m_linkMail.ShareToolTip(&m_linkTip);
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_ABOUT_SITE, m_linkSite);
    DDX_Control(pDX, IDC_ABOUT_MAIL, m_linkMail);
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_linkSite.SetLinkTarget(TRELVIK_SITE_URL);
    m_linkMail.SetLinkTarget(kMailTarget);
    // In the chosen language (the string table's IDS_ABOUT_HELP); its lines end in CR LF.
    CString help;
    help.LoadString(IDS_ABOUT_HELP);
    SetDlgItemText(IDC_ABOUT_HELP, help);
    FitControlsToTexts(m_hWnd);
    FitHelpLines(ToUtf16(help));
    return TRUE;  // "OK", first in tab order, gets the focus
}

// At some scalings the font is wider than the dialog units allow for: the box and the window grow
// until the longest help line fits (the box has no horizontal scroll bar), the "OK" button staying
// in the middle, and never beyond the screen's work area.
void CAboutDlg::FitHelpLines(const std::wstring& help) {
    HWND edit = ::GetDlgItem(m_hWnd, IDC_ABOUT_HELP);
    const DWORD margins = static_cast<DWORD>(::SendMessageW(edit, EM_GETMARGINS, 0, 0));
    RECT client;
    ::GetClientRect(edit, &client);
    const int room = client.right - LOWORD(margins) - HIWORD(margins) - ScaleForDpi(2);
    int grow = WidestLine(edit, help) - room;
    if (grow <= 0) return;

    RECT window;
    GetWindowRect(&window);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
    const int widest = monitor.rcWork.right - monitor.rcWork.left;
    if (window.right - window.left + grow > widest) grow = widest - (window.right - window.left);
    if (grow <= 0) return;

    RECT box;
    ::GetWindowRect(edit, &box);
    ::SetWindowPos(edit, nullptr, 0, 0, box.right - box.left + grow, box.bottom - box.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    HWND ok = ::GetDlgItem(m_hWnd, IDOK);
    RECT button;
    ::GetWindowRect(ok, &button);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&button), 2);
    ::SetWindowPos(ok, nullptr, button.left + grow / 2, button.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, window.right - window.left + grow, window.bottom - window.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The tooltip goes with the window that owns it: its handle must not outlive it.
void CAboutDlg::OnDestroy() {
    m_linkTip.DestroyWindow();
    Default();
}

// Handled and dropped: passed on, F1 would reach the main window and open a second copy.
BOOL CAboutDlg::OnHelpInfo(HELPINFO*) {
    return TRUE;
}
