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
// keeps short names.
std::wstring ReachablePath(const std::wstring& path) {
  if (path.size() < MAX_PATH) return path;
  std::size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return path;
  std::wstring folder = path.substr(0, slash);
  DWORD needed = GetShortPathNameW(folder.c_str(), nullptr, 0);
  if (needed == 0) return path;
  std::wstring shortFolder(needed, L'\0');
  DWORD length = GetShortPathNameW(folder.c_str(), &shortFolder[0], needed);
  if (length == 0 || length >= needed) return path;
  shortFolder.resize(length);
  return shortFolder + path.substr(slash);
}

}  // namespace

WinProfile::WinProfile(std::wstring path) : m_path(std::move(path)) {}

int WinProfile::GetInt(const char* section, const char* key, int defaultValue) {
  // The system reads "-3" as the unsigned pattern of -3: back to signed it is -3 again.
  return static_cast<int>(GetPrivateProfileIntW(Widen(section).c_str(), Widen(key).c_str(),
                                                defaultValue, ReachablePath(m_path).c_str()));
}

void WinProfile::WriteString(const char* section, const char* key, const char* value) {
  WritePrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(), Widen(value).c_str(),
                             ReachablePath(m_path).c_str());
}
