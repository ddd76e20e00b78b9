// CHyperLink beyond the ASCII code page and beyond its window: the registered browser under a
// Cyrillic folder is started, and the link's tooltip goes with the link's window.
#include <gtest/gtest.h>
#include <string>

#include "LinkHost.h"
#include "LinkHostIds.h"
#include "framework/Cp1251.h"
#include "gui/support/GuiTest.h"

namespace {

using namespace linktest;

std::wstring TempFolder() {
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    return folder;
}

bool FileExists(const std::wstring& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A copy of the system's command interpreter as the browser, in a folder whose name the ANSI code
// page of a western system cannot hold; it makes the file named by the target. What followed the
// placeholder is cut, as for any browser command.
TEST(HyperLinkCodePage, TheBrowserUnderACyrillicFolderOpensTheTarget) {
    const std::wstring folder = TempFolder() + L"Программы-" + std::to_wstring(::GetCurrentProcessId());
    const std::wstring browser = folder + L"\\browser.exe";
    ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS);
    wchar_t system[MAX_PATH] = {};
    ::GetSystemDirectoryW(system, MAX_PATH);
    ASSERT_TRUE(::CopyFileW((std::wstring(system) + L"\\cmd.exe").c_str(), browser.c_str(), FALSE));
    const std::wstring target = TempFolder() + L"trelvik-link-cyrillic.txt";
    ::DeleteFileW(target.c_str());
    ClassesValue htm(L".htm", L"Trelvik.Test.Browser");
    ClassesValue open(L"Trelvik.Test.Browser\\shell\\open\\command",
                      L"\"" + browser + L"\" /c type nul > \"%1\" & del \"%1\"");

    CLinkHost host;
    RunHost(host, [&](HWND hwnd) {
        const CString target1251 = FromUtf16(target);
        ::SendMessageW(hwnd, kSetClickTarget, 0, reinterpret_cast<LPARAM>(target1251.GetString()));
        ASSERT_TRUE(guitest::Click(::GetDlgItem(hwnd, IDC_LINK_CLICK)));
        const std::wstring boxCaption = ToUtf16(AfxGetAppName());
        HWND box = nullptr;
        EXPECT_TRUE(guitest::WaitUntil(
            [&] {
                box = guitest::WaitForWindow([&](HWND w) { return guitest::TextW(w) == boxCaption; }, 0);
                return FileExists(target) || box != nullptr;
            },
            8000));
        EXPECT_TRUE(FileExists(target)) << "the browser did not run";
        if (box) {
            ADD_FAILURE() << "failure box: " << FromUtf16(MessageBoxText(box)).GetString();
            guitest::AnswerMessageBox(box, IDOK);
        }
    });
    ::DeleteFileW(target.c_str());
    guitest::WaitUntil([&] { return ::DeleteFileW(browser.c_str()) || !FileExists(browser); });
    ::RemoveDirectoryW(folder.c_str());
}

// The link as a test sees its tooltip.
class CProbeLink : public CHyperLink {
public:
    HWND TipWindow() const { return m_tip.m_hWnd; }
};

class CTipHost : public CDialog {
public:
    CTipHost() : CDialog(IDD_LINK_HOST) {}
    CProbeLink m_link;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_LINK_LEFT, m_link); }
};

// The tooltip belongs to the dialog's window and dies with it; the link object, which lives on,
// must not keep its handle, which the system may give to the next window made.
TEST(HyperLinkLifetime, TheTooltipGoesWithTheLinksWindow) {
    CTipHost host;
    HWND tip = nullptr;
    guitest::RunModal([&] { return host.DoModal(); },
                      [&] {
                          HWND hwnd = guitest::WaitForDialog(L"Link host");
                          ASSERT_TRUE(hwnd);
                          guitest::WaitForUiIdle();
                          tip = host.m_link.TipWindow();
                          EXPECT_TRUE(::IsWindow(tip));
                          EXPECT_EQ(L"www.example.com", TooltipTextOf(tip, ::GetDlgItem(hwnd, IDC_LINK_LEFT)));
                          ::PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
                      });
    ASSERT_TRUE(tip);
    EXPECT_FALSE(::IsWindow(tip));
    EXPECT_EQ(nullptr, host.m_link.TipWindow()) << "the link keeps the dead tooltip's handle";
    EXPECT_EQ(nullptr, host.m_link.m_hWnd);
}

}  // namespace
