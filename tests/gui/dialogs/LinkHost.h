// The host of the hyperlink tests and of the auxiliary dialogs opened over a main window: five
// CHyperLink statics (LinkHost.rc), a count of the WM_HELP that reach it, and private messages
// with which a script has the host open CKeyCode or CAboutDlg, or retarget its click link, on
// the UI thread.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "controls/CHyperLink.h"
#include "framework/Afx.h"

// wParam, lParam 0: the host runs the dialog modally and keeps its result in lastResult.
constexpr UINT kOpenKeyCode = WM_APP + 1;
constexpr UINT kOpenAbout = WM_APP + 2;
// lParam: const char* target (1251) for the click link, read before the message returns.
constexpr UINT kSetClickTarget = WM_APP + 3;

// The target the host gives its right-aligned link at initialisation; the left one keeps its
// template text as target.
constexpr char kRightTarget[] = "https://www.example.com/right";

class CLinkHost : public CDialog {
public:
    CLinkHost();

    CHyperLink m_left, m_centre, m_right, m_wide, m_click;
    std::atomic<int> helpCount{0};
    std::atomic<INT_PTR> lastResult{0};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    LRESULT OnOpenKeyCode(WPARAM, LPARAM);
    LRESULT OnOpenAbout(WPARAM, LPARAM);
    LRESULT OnSetClickTarget(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()
};

namespace linktest {

// Runs the host as the application's main window while `script` acts on it from the script
// thread; closes the host when the script is done.
void RunHost(CLinkHost& host, const std::function<void(HWND host)>& script);

// The text of tooltip tool 1 of `link`, asked of every tooltip window of this process.
std::wstring TooltipText(HWND link);
// The visible tooltip window of this process, or null.
HWND VisibleTooltip();
// The text `tip` holds for tool 1 of `link`; empty when it has no such tool.
std::wstring TooltipTextOf(HWND tip, HWND link);
// The texts of a message box's statics, one after the other.
std::wstring MessageBoxText(HWND box);
// Pixels of exactly `colour` in the link's window rectangle, as the screen shows it.
int PixelsOf(HWND link, COLORREF colour);
bool Underlined(HWND link);
RECT ScreenRect(HWND window);
// A screen point well away from every window of the host.
POINT Elsewhere();

// Sets the default value of a key under HKEY_CLASSES_ROOT for the life of the object, and puts
// back what was there: the old value, or no key at all (a key the object made is removed with
// everything below its first path part).
class ClassesValue {
public:
    ClassesValue(const std::wstring& path, const std::wstring& value);
    ~ClassesValue();
    ClassesValue(const ClassesValue&) = delete;
    ClassesValue& operator=(const ClassesValue&) = delete;

private:
    std::wstring m_path;
    bool m_existed = false;
    std::wstring m_oldValue;
};

}  // namespace linktest
