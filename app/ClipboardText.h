// The clipboard's Unicode text, converted to and from the program's Windows-1251 text.
#pragma once

#include <optional>
#include <string>

#include "framework/Win32.h"

// Replaces what the clipboard holds with `text`; false when the clipboard could not be had.
bool PutClipboardText(HWND owner, const std::string& text);
// The clipboard's text; nothing when it holds no text or could not be opened. A character that
// 1251 cannot hold reads as '?'.
std::optional<std::string> TakeClipboardText(HWND owner);
// Whether the clipboard holds text in any of the forms the system converts to Unicode text.
bool ClipboardHasText();
