#include "settings/WinProfile.h"

#include <windows.h>

#include <utility>

namespace {

// The program's narrow texts are Windows-1251 whatever the system code page; the settings names
// and values are plain ASCII in practice, which reads the same in any code page.
std::wstring Widen(const char* text) {
    int length = MultiByteToWideChar(1251, 0, text, -1, nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(1251, 0, text, -1, &wide[0], length);
    wide.resize(static_cast<std::size_t>(length - 1));
    return wide;
}

// The profile functions give up on a file name of MAX_PATH characters or more. The short (8.3)
// form of its folder names the same folder and keeps such a file within reach, wherever the volume
// keeps short names; it is asked for in the "\\?\" form, which is not itself held to MAX_PATH.
// A name that stays too long is not handed on at all (empty result): the system would read or
// write some other file instead.
std::wstring ReachablePath(const std::wstring& path) {
    if (path.size() < MAX_PATH) return path;
    const std::size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return std::wstring();
    const std::wstring folder = path.substr(0, slash);
    // A name already in the "\\?\" form (a program started by such a name reports itself so) is
    // asked for as it stands: it is no network name, though it starts with two backslashes.
    const std::wstring extended = L"\\\\?\\";
    const std::wstring extendedUnc = L"\\\\?\\UNC\\";
    std::wstring longForm;
    if (folder.compare(0, extended.size(), extended) == 0) {
        longForm = folder;
    } else if (folder.compare(0, 2, L"\\\\") == 0) {
        longForm = extendedUnc + folder.substr(2);
    } else {
        longForm = extended + folder;
    }
    const DWORD needed = GetShortPathNameW(longForm.c_str(), nullptr, 0);
    if (needed == 0) return std::wstring();
    std::wstring shortForm(needed, L'\0');
    const DWORD length = GetShortPathNameW(longForm.c_str(), &shortForm[0], needed);
    if (length == 0 || length >= needed) return std::wstring();
    shortForm.resize(length);
    if (shortForm.compare(0, extendedUnc.size(), extendedUnc) == 0) {
        shortForm = L"\\\\" + shortForm.substr(extendedUnc.size());
    } else if (shortForm.compare(0, extended.size(), extended) == 0) {
        shortForm = shortForm.substr(extended.size());
    }
    const std::wstring reachable = shortForm + path.substr(slash);
    return reachable.size() < MAX_PATH ? reachable : std::wstring();
}

}  // namespace

WinProfile::WinProfile(std::wstring path) : m_path(std::move(path)) {}

int WinProfile::GetInt(const char* section, const char* key, int defaultValue) {
    const std::wstring path = ReachablePath(m_path);
    if (path.empty()) return defaultValue;
    // The system reads "-3" as the unsigned pattern of -3: back to signed it is -3 again.
    return static_cast<int>(
        GetPrivateProfileIntW(Widen(section).c_str(), Widen(key).c_str(), defaultValue, path.c_str()));
}

std::string WinProfile::GetString(const char* section, const char* key) {
    const std::wstring path = ReachablePath(m_path);
    if (path.empty()) return std::string();
    wchar_t value[256] = {};
    const DWORD length =
        GetPrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(), L"", value, 256, path.c_str());
    const int size = WideCharToMultiByte(1251, 0, value, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0) WideCharToMultiByte(1251, 0, value, static_cast<int>(length), &narrow[0], size, nullptr, nullptr);
    return narrow;
}

void WinProfile::WriteString(const char* section, const char* key, const char* value) {
    const std::wstring path = ReachablePath(m_path);
    if (path.empty()) return;
    WritePrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(), Widen(value).c_str(), path.c_str());
}
