/*
 * Runs the two dialogs under test from a host dialog and turns each outcome into a line of text
 * that a script can wait for. A script posts a request to the host; its handler runs the dialog in
 * a nested modal loop and adds a log entry only once DoModal has returned. Meanwhile the script
 * finds the new window by class and caption, drives it, and polls the log for the result. The
 * host's log and m_bitValue are what the two sides share, so a value has to be stored before its
 * request is posted.
 */
#include "RowDialogsHost.h"

#include <cinttypes>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

#include "RowDialogsHostIds.h"
#include "dialogs/CEditBin.h"
#include "dialogs/CInputInt.h"
#include "gui/support/GuiTest.h"

// The one application object of this test program; the host becomes its main window.
CWinApp g_rowDialogsTestApp;

BEGIN_MESSAGE_MAP(CRowDialogsHost, CDialog)
ON_MESSAGE(kOpenWidthDialog, &CRowDialogsHost::OnOpenWidthDialog)
ON_MESSAGE(kOpenBitEditor, &CRowDialogsHost::OnOpenBitEditor)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

CRowDialogsHost::CRowDialogsHost() : CDialog(IDD_ROW_DIALOGS_HOST) {}

LRESULT CRowDialogsHost::OnOpenWidthDialog(WPARAM wParam, LPARAM) {
    CInputInt dialog;
    dialog.m_value = static_cast<int>(wParam);
    const INT_PTR result = dialog.DoModal();
    log.Add("width " + std::to_string(result) + " " + std::to_string(dialog.m_value));
    return 0;
}

// The value travels in m_bitValue because 64 bits do not fit a WPARAM in a 32-bit build.
// Cancelling with 0x5 handed in logs "bits 2 5", 2 being IDCANCEL.
LRESULT CRowDialogsHost::OnOpenBitEditor(WPARAM wParam, LPARAM) {
    CEditBin editor;
    editor.m_width = static_cast<int>(wParam);
    editor.m_value = m_bitValue;
    const INT_PTR result = editor.DoModal();
    char value[32];
    std::snprintf(value, sizeof value, "%" PRIX64, editor.m_value);
    log.Add("bits " + std::to_string(result) + " " + value);
    return 0;
}

BOOL CRowDialogsHost::OnHelpInfo(HELPINFO*) {
    log.Add("help");
    return TRUE;
}

namespace rowdialogs {

namespace {

// Leaves the main window null rather than restoring an earlier one, so scopes must not be nested.
struct MainWindowScope {
    explicit MainWindowScope(CWnd* main) { AfxGetApp()->m_pMainWnd = main; }
    ~MainWindowScope() { AfxGetApp()->m_pMainWnd = nullptr; }
};

struct OtherWindowsSearch {
    HWND except1, except2;
    std::vector<std::wstring> captions;
};

BOOL CALLBACK CollectOthers(HWND hwnd, LPARAM lParam) {
    auto* search = reinterpret_cast<OtherWindowsSearch*>(lParam);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hwnd, &pid);
    if (pid == ::GetCurrentProcessId() && ::IsWindowVisible(hwnd) && hwnd != search->except1 &&
        hwnd != search->except2) {
        search->captions.push_back(guitest::TextW(hwnd));
    }
    // TRUE keeps EnumWindows going; FALSE would end the search at this window.
    return TRUE;
}

// A visible dialog of this process with this caption other than the host.
HWND WaitForOwnedDialog(HWND host, const wchar_t* caption) {
    HWND found = guitest::WaitForWindow([&](HWND hwnd) {
        wchar_t name[16] = {};
        ::GetClassNameW(hwnd, name, 16);
        // #32770 is the system's dialog class. The caption alone would not do: the width dialog is
        // looked up with an empty one.
        return hwnd != host && std::wstring(name) == L"#32770" && guitest::TextW(hwnd) == caption;
    });
    if (!found) ADD_FAILURE() << "no dialog opened";
    // Keys typed next go to the focus: until it is inside the dialog.
    if (found && !guitest::WaitUntil([&] { return ::GetAncestor(guitest::FocusedWindow(found), GA_ROOT) == found; })) {
        ADD_FAILURE() << "the dialog has no focus";
    }
    // A missing focus is a non-fatal failure, so the window is still returned and the script can
    // go on to close it.
    return found;
}

}  // namespace

void RunHost(CRowDialogsHost& host, const std::function<void(HWND)>& script) {
    MainWindowScope scope(&host);
    guitest::RunModal([&] { return host.DoModal(); },
                      [&] {
                          HWND hwnd = guitest::WaitForDialog(L"Row dialogs host");
                          if (!hwnd) return;
                          // A failed ASSERT in the script returns from the script only, so the
                          // host is still told to close.
                          script(hwnd);
                          ::PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
                      });
}

HWND OpenWidthDialog(HWND host, int width) {
    ::PostMessageW(host, kOpenWidthDialog, static_cast<WPARAM>(width), 0);
    HWND dialog = WaitForOwnedDialog(host, L"");
    guitest::WaitForUiIdle();
    return dialog;
}

HWND OpenBitEditor(CRowDialogsHost& host, HWND hostWindow, int width, uint64_t value) {
    host.m_bitValue = value;
    ::PostMessageW(hostWindow, kOpenBitEditor, static_cast<WPARAM>(width), 0);
    HWND dialog = WaitForOwnedDialog(hostWindow, (L"Размер, бит: " + std::to_wstring(width)).c_str());
    guitest::WaitForUiIdle();
    return dialog;
}

std::string WaitForEnd(CRowDialogsHost& host, HWND dialog) {
    guitest::WaitForWindowGone(dialog);
    std::string entry;
    // The window disappears before the handler logs, hence the polling. Entries such as "help" are
    // skipped, and the last match wins.
    guitest::WaitUntil([&] {
        for (const std::string& event : host.log.Events()) {
            if (event.rfind("width ", 0) == 0 || event.rfind("bits ", 0) == 0) entry = event;
        }
        return !entry.empty();
    });
    if (entry.empty()) ADD_FAILURE() << "the host did not see the dialog end";
    // Empties the log, so that a later wait cannot pick up this dialog's entry.
    host.log.Take();
    return entry;
}

std::vector<std::wstring> OtherWindows(HWND except1, HWND except2) {
    OtherWindowsSearch search = {except1, except2, {}};
    ::EnumWindows(CollectOthers, reinterpret_cast<LPARAM>(&search));
    return search.captions;
}

RECT WindowRect(HWND window) {
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    return rect;
}

}  // namespace rowdialogs
