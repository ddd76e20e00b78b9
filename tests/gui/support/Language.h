// The program's two languages as a window test sees them: the settings that start it in English,
// and the Cyrillic texts that must not be left on screen once it speaks English.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace guitest {

// The settings file of a program that starts in English.
inline constexpr char kEnglishSettings[] = "[Main]\r\nLanguage=en\r\n";

bool HasCyrillic(const std::wstring& text);

// "caption: text" for the window and each of its descendants whose text (by WM_GETTEXT, so the
// controls of another process are read) holds a Cyrillic letter; empty when there is none.
std::vector<std::wstring> CyrillicTextsIn(HWND window);

}  // namespace guitest
