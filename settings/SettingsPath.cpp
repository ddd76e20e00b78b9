/*
 * Derives the settings path by plain string work, and reads a path of unknown length by retrying
 * with a doubled buffer.
 */
#include "settings/SettingsPath.h"

#include <vector>

std::wstring SettingsPathFor(const std::wstring& programPath) {
    if (programPath.empty()) return std::wstring();
    std::size_t nameStart = programPath.find_last_of(L"\\/");
    nameStart = nameStart == std::wstring::npos ? 0 : nameStart + 1;
    std::size_t dot = programPath.rfind(L'.');
    // A dot before the name belongs to a folder: "C:\v1.2\tool" becomes "C:\v1.2\tool.ini".
    if (dot == std::wstring::npos || dot < nameStart) return programPath + L".ini";
    return programPath.substr(0, dot) + L".ini";
}

std::wstring ReadWholePath(const std::function<unsigned long(wchar_t*, unsigned long)>& fill) {
    // The longest path the system can hold is 32767 characters; past that we stop asking.
    constexpr unsigned long kStartCapacity = 260;
    constexpr unsigned long kMaxCapacity = 65536;
    // Doubling from 260 makes 33280 the last capacity tried.
    for (unsigned long capacity = kStartCapacity; capacity <= kMaxCapacity; capacity *= 2) {
        std::vector<wchar_t> buffer(capacity);
        unsigned long length = fill(buffer.data(), capacity);
        if (length == 0) return std::wstring();
        // A length equal to the capacity means a cut path, so only a smaller one is accepted.
        if (length < capacity) return std::wstring(buffer.data(), length);
    }
    return std::wstring();
}
