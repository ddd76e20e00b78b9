// Reads the program's string tables, as compiled into the file under test, language by language.
#pragma once

#include <windows.h>

#include <map>
#include <string>

inline constexpr LANGID kRussian = MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT);
inline constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

using Table = std::map<UINT, std::wstring>;

struct Tables {
    std::map<LANGID, Table> byLanguage;
};

// Every string of every language the file's tables are in.
Tables ReadTables();
// One string of the Russian table; empty when there is none.
std::wstring RussianText(UINT id);
