/*
 * Starts a copy of the test executable from a newly made folder to check that ProgramSettingsPath
 * follows the running program's own location, folder names included. The copy finds a switch on
 * its command line while its global objects are still being initialised, stores one flag and exits
 * with a code. The parent waits for that exit and then reads the settings file expected next to
 * the copy.
 */
#include <windows.h>

#include <cwchar>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

#include "TempFolder.h"
#include "settings/Settings.h"
#include "settings/SettingsPath.h"
#include "settings/WinProfile.h"

namespace {

using settings_test::CrLfLines;
using settings_test::Exists;
using settings_test::ReadBytes;
using settings_test::TempFolder;
using ::testing::ElementsAre;

// The leading space separates the switch from the quoted program path it is appended to.
constexpr wchar_t kProbeSwitch[] = L" --settings-probe";

// Started by the test below with kProbeSwitch, this executable stands in for the program in a
// folder of the test's choosing: it stores its first-run flag beside itself and ends before any
// test runs.
[[maybe_unused]] const bool kIsProbe = [] {
    if (std::wcsstr(GetCommandLineW(), kProbeSwitch) == nullptr) return false;
    std::wstring path = ProgramSettingsPath();
    if (path.empty()) ExitProcess(2);
    WinProfile profile(path);
    ConsumeFirstRun(profile);
    ExitProcess(0);
    return true;
}();

std::wstring ThisExecutable() {
    wchar_t path[32768];
    DWORD length = GetModuleFileNameW(nullptr, path, 32768);
    return std::wstring(path, length);
}

TEST(ProgramSettingsPath, IsTheTestProgramsOwnPathWithIni) {
    std::wstring program = ThisExecutable();
    // Needed before the substr calls below: with fewer than four characters size() - 4 would wrap
    // around.
    ASSERT_GT(program.size(), 4u);
    ASSERT_EQ(_wcsicmp(program.substr(program.size() - 4).c_str(), L".exe"), 0);
    EXPECT_EQ(ProgramSettingsPath(), program.substr(0, program.size() - 4) + L".ini");
}

TEST(ProgramSettingsPath, KeepsFolderNamesOutsideTheCodePage) {
    TempFolder temp;
    std::wstring folder =
        temp.MakeFolders(L"\u041a\u0430\u043b\u044c\u043a\u0443\u043b\u044f\u0442\u043e\u0440 \u8a08\u7b97");
    std::wstring probe = folder + L"\\probe.exe";
    ASSERT_TRUE(CopyFileW(ThisExecutable().c_str(), probe.c_str(), TRUE));

    std::wstring commandLine = L"\"" + probe + L"\"" + kProbeSwitch;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // CreateProcessW may write into its command line, so it gets the string's own buffer rather
    // than a constant.
    ASSERT_TRUE(CreateProcessW(probe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &process));
    DWORD waited = WaitForSingleObject(process.hProcess, 60000);
    // A copy still running after a minute is ended here. The wait result is asserted only once
    // both handles are closed, because ASSERT_EQ leaves the test at once.
    if (waited != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    ASSERT_EQ(waited, WAIT_OBJECT_0);
    EXPECT_EQ(exitCode, 0u);

    std::wstring settings = folder + L"\\probe.ini";
    EXPECT_TRUE(Exists(settings));
    EXPECT_THAT(CrLfLines(ReadBytes(settings)), ElementsAre("[Main]", "Help=1"));
    EXPECT_TRUE(temp.Remove());
}

}  // namespace
