// Where the settings file lives: next to the program file, named after it with ".ini".
#pragma once

#include <functional>
#include <string>

// Replaces the extension of the program file's own name with ".ini", or appends ".ini" to a name
// without one; dots in folder names do not count. Both '\\' and '/' separate folders. An empty
// program path gives an empty settings path.
std::wstring SettingsPathFor(const std::wstring& programPath);

// Reads a path of any length through `fill(buffer, capacity)`, which behaves like
// GetModuleFileNameW: it returns the characters copied, `capacity` when the path was cut short, or
// 0 on failure. The buffer grows until the path fits; empty when it never does or on failure.
std::wstring ReadWholePath(const std::function<unsigned long(wchar_t*, unsigned long)>& fill);

#ifdef _WIN32
// The settings path of the running program; empty if the system cannot tell the program's path.
std::wstring ProgramSettingsPath();
#endif
