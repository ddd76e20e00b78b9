// The one conversion pair between the program's Windows-1251 text and the UTF-16 of the wide
// Windows API. Our own table, so the same results everywhere (and natively in tests), whatever
// code page the system runs with.
#pragma once

#include <string>

#include "framework/CString.h"

// Every byte maps to one UTF-16 unit; 0x98, which 1251 leaves unassigned, becomes U+FFFD.
wchar_t Cp1251ToWide(unsigned char byte);
std::wstring ToUtf16(const char* text);  // null reads as empty
std::wstring ToUtf16(const CString& text);

// A character that 1251 cannot hold becomes '?' (a surrogate pair counts as one character).
CString FromUtf16(const wchar_t* text);  // null reads as empty
CString FromUtf16(const wchar_t* text, size_t length);
CString FromUtf16(const std::wstring& text);
