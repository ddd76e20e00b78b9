// What the whole-program benchmarks share: a clock, a private copy of a program file in a folder
// of its own (so a settings file named after it is the benchmark's), starting it and finding its
// visible window, reading another process's memory figures, and medians and percentiles.
#pragma once

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace bench {

// Seconds on the counter that every process of the machine shares, so that a time stamp taken
// here and one taken in the child compare.
inline double Now() {
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / frequency;
}

// This benchmark's own folder: build\bench.
inline std::wstring OwnFolder() {
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self, length);
    path.resize(path.find_last_of(L'\\'));
    return path;
}

inline std::wstring BuildFolder() {
    std::wstring path = OwnFolder();
    path.resize(path.find_last_of(L'\\'));
    return path;
}

inline long long FileSize(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return -1;
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// A copy of `source` as `name` in a new temporary folder; both go away with the object.
class ProgramCopy {
public:
    ProgramCopy(const std::wstring& source, const std::wstring& name, const std::wstring& tag) {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        m_folder = std::wstring(temp) + L"trelvik-bench-" + std::to_wstring(GetCurrentProcessId()) + L"-" + tag;
        CreateDirectoryW(m_folder.c_str(), nullptr);
        m_path = m_folder + L"\\" + name;
        m_ok = CopyFileW(source.c_str(), m_path.c_str(), FALSE) != 0;
        if (!m_ok) std::fprintf(stderr, "cannot copy %ls\n", source.c_str());
    }
    ~ProgramCopy() {
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((m_folder + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                    DeleteFileW((m_folder + L"\\" + found.cFileName).c_str());
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        RemoveDirectoryW(m_folder.c_str());
    }
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    bool ok() const { return m_ok; }
    const std::wstring& path() const { return m_path; }
    const std::wstring& folder() const { return m_folder; }

    // The settings file beside the copy, named after it.
    bool WriteSettings(const char* text) const {
        const std::wstring ini = m_path.substr(0, m_path.rfind(L'.')) + L".ini";
        HANDLE file = CreateFileW(ini.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return false;
        DWORD written = 0;
        const DWORD size = static_cast<DWORD>(strlen(text));
        const bool ok = WriteFile(file, text, size, &written, nullptr) && written == size;
        CloseHandle(file);
        return ok;
    }

private:
    std::wstring m_folder, m_path;
    bool m_ok = false;
};

struct WindowSearch {
    DWORD processId;
    HWND window;
};

inline BOOL CALLBACK FindVisibleDialog(HWND hwnd, LPARAM lParam) {
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != search->processId || !IsWindowVisible(hwnd)) return TRUE;
    wchar_t name[16];
    if (!GetClassNameW(hwnd, name, 16) || wcscmp(name, L"#32770") != 0) return TRUE;
    search->window = hwnd;
    return FALSE;
}

// A started program and its first visible dialog window.
struct Started {
    PROCESS_INFORMATION process = {};
    HWND window = nullptr;
    double startedAt = 0;  // just before CreateProcess
    double visibleAt = 0;  // the first look that found the window visible
};

// Starts the program in its folder and polls (about every millisecond) for its visible dialog.
inline bool StartAndFindWindow(const ProgramCopy& program, Started& started, double timeoutS = 10) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    std::wstring commandLine = L"\"" + program.path() + L"\"";
    started.startedAt = Now();
    if (!CreateProcessW(program.path().c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        program.folder().c_str(), &startup, &started.process)) {
        std::fprintf(stderr, "cannot start %ls\n", program.path().c_str());
        return false;
    }
    WindowSearch search{started.process.dwProcessId, nullptr};
    while (Now() - started.startedAt < timeoutS) {
        EnumWindows(FindVisibleDialog, reinterpret_cast<LPARAM>(&search));
        if (search.window) break;
        Sleep(1);
    }
    started.visibleAt = Now();
    started.window = search.window;
    if (!started.window) std::fprintf(stderr, "%ls: no visible window\n", program.path().c_str());
    return started.window != nullptr;
}

// Asks the window to close and waits for the process to end; the seconds it took, or a negative
// number when it did not end (it is then killed).
inline double CloseAndWait(Started& started, DWORD timeoutMs = 10000) {
    const double t0 = Now();
    if (started.window) PostMessageW(started.window, WM_CLOSE, 0, 0);
    const bool ended = WaitForSingleObject(started.process.hProcess, timeoutMs) == WAIT_OBJECT_0;
    const double t1 = Now();
    if (!ended) TerminateProcess(started.process.hProcess, 1);
    CloseHandle(started.process.hThread);
    CloseHandle(started.process.hProcess);
    started.process = {};
    return ended ? t1 - t0 : -1;
}

inline double PeakWorkingSetMB(HANDLE process) {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process, &counters, sizeof counters)) return -1;
    return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

// The value below which `fraction` of the samples lie (nearest rank).
inline double Quantile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    std::size_t rank = static_cast<std::size_t>(fraction * static_cast<double>(samples.size()));
    if (rank >= samples.size()) rank = samples.size() - 1;
    return samples[rank];
}

inline double Median(const std::vector<double>& samples) {
    if (samples.empty()) return 0;
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

}  // namespace bench
