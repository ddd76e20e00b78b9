// Whole-program figures under the real window system: how long trelvik.exe takes from process
// start to its visible main window, and from a close request to the end of the process.
// Usage: bench_startup [runs] [path\to\trelvik.exe]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const wchar_t kCaption[] = L" Trelvik v1.2";

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::wstring DefaultProgram() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self);
  path.resize(path.find_last_of(L'\\'));           // ...\bench
  path.resize(path.find_last_of(L'\\'));           // the build folder
  return path + L"\\app\\trelvik.exe";
}

struct FindData {
  DWORD processId;
  HWND window;
};

BOOL CALLBACK FindMainWindow(HWND hwnd, LPARAM lParam) {
  auto* data = reinterpret_cast<FindData*>(lParam);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  wchar_t caption[64];
  if (pid == data->processId && IsWindowVisible(hwnd) && GetWindowTextW(hwnd, caption, 64) &&
      wcscmp(caption, kCaption) == 0) {
    data->window = hwnd;
    return FALSE;
  }
  return TRUE;
}

struct Figures {
  std::vector<double> start, close;
};

void Print(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%-34s median %7.1f ms   min %7.1f   max %7.1f   (%zu runs)\n", what,
              ms[ms.size() / 2], ms.front(), ms.back(), ms.size());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int runs = argc > 1 ? _wtoi(argv[1]) : 20;
  const std::wstring source = argc > 2 ? argv[2] : DefaultProgram();

  // A folder of its own, so the settings file written by the runs is the benchmark's.
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring folder = std::wstring(temp) + L"trelvik-bench-" + std::to_wstring(GetCurrentProcessId());
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring program = folder + L"\\trelvik.exe";
  const std::wstring settings = folder + L"\\trelvik.ini";
  if (!CopyFileW(source.c_str(), program.c_str(), FALSE)) {
    std::fprintf(stderr, "cannot copy %ls\n", source.c_str());
    return 1;
  }

  Figures figures;
  for (int run = 0; run < runs; ++run) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::wstring commandLine = L"\"" + program + L"\"";
    const double t0 = Now();
    if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &process)) {
      std::fprintf(stderr, "cannot start %ls\n", program.c_str());
      return 1;
    }
    FindData found{process.dwProcessId, nullptr};
    while (!found.window && Now() - t0 < 10) {
      EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&found));
      if (!found.window) Sleep(1);
    }
    const double t1 = Now();
    if (found.window) PostMessageW(found.window, WM_CLOSE, 0, 0);
    const bool ended = WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0;
    const double t2 = Now();
    if (!ended) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (!found.window || !ended) {
      std::fprintf(stderr, "run %d: the main window %s\n", run, found.window ? "did not close" : "did not appear");
      return 1;
    }
    figures.start.push_back((t1 - t0) * 1000);
    figures.close.push_back((t2 - t1) * 1000);
  }

  Print("start to visible main window", figures.start);
  Print("close request to process end", figures.close);

  DeleteFileW(program.c_str());
  DeleteFileW(settings.c_str());
  RemoveDirectoryW(folder.c_str());
  return 0;
}
