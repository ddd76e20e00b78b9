// The clipboard's Unicode text: written from the program's Windows-1251 text, read as UTF-8.
#pragma once

#include <string>

#include "framework/Win32.h"

// Replaces what the clipboard holds with `text`; false when the clipboard could not be had.
bool PutClipboardText(HWND owner, const std::string& text);
enum class ClipboardTake { Text, NoText, Busy };
// The clipboard's Unicode text into `utf8`, converted by the system so that every character
// stays what it was (the core's paste reader takes UTF-8). NoText when the clipboard holds none,
// Busy when another program kept it open through every retry.
ClipboardTake TakeClipboardText(HWND owner, std::string& utf8);
// Whether the clipboard holds text in any of the forms the system converts to Unicode text.
bool ClipboardHasText();
