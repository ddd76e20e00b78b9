// Starts a trelvik.exe from the folder it lies in (the unpacked release zip), waits for its main
// window, closes it as the close box does and checks that the program ends cleanly.
//   release_start_check.exe C:\path\to\trelvik.exe
// Exit code 0 when all of that happened; otherwise a line on stderr says what did not.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr wchar_t kCaption[] = L" Trelvik v1.2";
constexpr DWORD kWaitMs = 10000;

struct Search {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindMainWindow(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<Search*>(lParam);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    wchar_t caption[64] = {};
    ::GetWindowTextW(window, caption, 64);
    if (process == search->processId && ::IsWindowVisible(window) && std::wstring(caption) == kCaption) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

int Fail(const char* what) {
    std::fprintf(stderr, "release check: %s\n", what);
    return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return Fail("usage: release_start_check.exe PATH\\trelvik.exe");
    const std::wstring program = argv[1];
    const std::wstring folder = program.substr(0, program.find_last_of(L"\\/"));
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                          &startup, &process)) {
        return Fail("the program does not start");
    }
    Search search = {process.dwProcessId, nullptr};
    for (DWORD waited = 0; !search.found && waited < kWaitMs; waited += 20) {
        if (::WaitForSingleObject(process.hProcess, 20) == WAIT_OBJECT_0) return Fail("the program ended at its start");
        ::EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&search));
    }
    if (!search.found) {
        ::TerminateProcess(process.hProcess, 1);
        return Fail("no main window with the caption \" Trelvik v1.2\"");
    }
    ::PostMessageW(search.found, WM_SYSCOMMAND, SC_CLOSE, 0);
    if (::WaitForSingleObject(process.hProcess, kWaitMs) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.hProcess, 1);
        return Fail("the program did not end when its window was closed");
    }
    DWORD exitCode = 1;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    if (exitCode != 0) return Fail("the program ended with a nonzero exit code");
    std::printf("release check: main window \" Trelvik v1.2\" appeared and closed\n");
    return 0;
}
