#include "gui/soak/ProcessObjects.h"

#include <psapi.h>
#include <winternl.h>

#include <cstdint>
#include <vector>

namespace soak {

namespace {

// One entry of the GDI handle table that the system maps into every process and names in the
// process environment block. The system's own count (GetGuiResources) reads 0 under Wine, so the
// table itself is counted: the entries in use that belong to the process (Windows shares one
// table among processes and marks the owner; Wine keeps a table per process and marks none).
#pragma pack(push, 1)
struct GdiHandleEntry {
    uint64_t kernelObject;
    uint16_t processId;
    uint16_t count;
    uint16_t unique;
    uint8_t type;
    uint8_t flags;
    uint64_t userObject;
};
#pragma pack(pop)
static_assert(sizeof(GdiHandleEntry) == 24, "the table's entry layout");

constexpr size_t kGdiHandleCount = 0x10000;
constexpr size_t kPebGdiTableOffset = 0x94;  // 32-bit process environment block

int CountGdiObjects(HANDLE process, DWORD processId, std::array<int, 256>* byType) {
    using QueryProcess = NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    auto query = reinterpret_cast<QueryProcess>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basic = {};
    ULONG length = 0;
    if (!query || query(process, ProcessBasicInformation, &basic, sizeof basic, &length) != 0) return -1;
    uint32_t table = 0;
    SIZE_T got = 0;
    if (!::ReadProcessMemory(process,
                             static_cast<const char*>(static_cast<void*>(basic.PebBaseAddress)) + kPebGdiTableOffset,
                             &table, sizeof table, &got) ||
        !table) {
        return -1;
    }
    std::vector<GdiHandleEntry> entries(kGdiHandleCount);
    if (!::ReadProcessMemory(process, reinterpret_cast<const void*>(static_cast<uintptr_t>(table)), entries.data(),
                             entries.size() * sizeof(GdiHandleEntry), &got)) {
        return -1;
    }
    int count = 0;
    for (const GdiHandleEntry& entry : entries) {
        if (entry.type != 0 && (entry.processId == 0 || entry.processId == (processId & 0xFFFF))) {
            ++count;
            ++(*byType)[entry.type];
        }
    }
    return count;
}

struct WindowCount {
    DWORD processId;
    int count;
};

BOOL CALLBACK CountChild(HWND, LPARAM lParam) {
    ++reinterpret_cast<WindowCount*>(lParam)->count;
    return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND hwnd, LPARAM lParam) {
    auto* windows = reinterpret_cast<WindowCount*>(lParam);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hwnd, &pid);
    if (pid != windows->processId) return TRUE;
    ++windows->count;
    ::EnumChildWindows(hwnd, CountChild, lParam);
    return TRUE;
}

}  // namespace

ProcessObjects ReadProcessObjects(HANDLE process, DWORD processId) {
    ProcessObjects objects;
    objects.gdiObjects = CountGdiObjects(process, processId, &objects.gdiByType);
    WindowCount windows = {processId, 0};
    ::EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&windows));
    objects.windows = windows.count;
    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof memory;
    if (::GetProcessMemoryInfo(process, &memory, sizeof memory)) objects.workingSet = memory.WorkingSetSize;
    return objects;
}

std::string ProcessObjects::Describe() const {
    std::string types;
    for (size_t type = 1; type < gdiByType.size(); ++type) {
        if (gdiByType[type]) types += " " + std::to_string(type) + ":" + std::to_string(gdiByType[type]);
    }
    return "GDI objects " + std::to_string(gdiObjects) + " (by type" + types + "), windows " + std::to_string(windows) +
           ", working set " + std::to_string(workingSet / 1024) + " KB";
}

}  // namespace soak
