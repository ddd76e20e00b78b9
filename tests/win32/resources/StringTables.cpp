/*
 * Collects the string tables of the running file into one map per language, keyed by string ID.
 * ReadTables enumerates the blocks, OnBlock the languages of each block, and OnLanguage hands each
 * pair to ReadBlock; the address of the one Tables object travels through both callbacks as the
 * LONG_PTR parameter. RussianText repeats that whole walk on each call.
 */
#include "win32/resources/StringTables.h"

namespace {

// Each block of a string table holds 16 counted strings; block N + 1 holds IDs 16 N .. 16 N + 15.
void ReadBlock(UINT blockName, LANGID language, Table* table) {
    const HRSRC found =
        ::FindResourceExW(nullptr, reinterpret_cast<LPCWSTR>(RT_STRING), MAKEINTRESOURCEW(blockName), language);
    if (!found) return;
    const auto* units = static_cast<const WCHAR*>(::LockResource(::LoadResource(nullptr, found)));
    const DWORD size = ::SizeofResource(nullptr, found) / sizeof(WCHAR);
    DWORD at = 0;
    for (UINT index = 0; index < 16 && at < size; ++index) {
        const WORD length = units[at];
        // Block 157, index 4 gives ID 156 * 16 + 4 = 2500. A zero length marks an unused ID:
        // nothing is stored, but its length word is still stepped over.
        if (length) (*table)[(blockName - 1) * 16 + index] = std::wstring(units + at + 1, length);
        at += 1 + length;
    }
}

BOOL CALLBACK OnLanguage(HMODULE, LPCWSTR, LPCWSTR name, WORD language, LONG_PTR param) {
    auto* tables = reinterpret_cast<Tables*>(param);
    ReadBlock(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)), language, &tables->byLanguage[language]);
    // TRUE keeps the enumeration going to the next language.
    return TRUE;
}

BOOL CALLBACK OnBlock(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param) {
    ::EnumResourceLanguagesW(module, type, name, &OnLanguage, param);
    return TRUE;
}

}  // namespace

Tables ReadTables() {
    Tables tables;
    ::EnumResourceNamesW(nullptr, reinterpret_cast<LPCWSTR>(RT_STRING), &OnBlock, reinterpret_cast<LONG_PTR>(&tables));
    return tables;
}

std::wstring RussianText(UINT id) {
    const Tables tables = ReadTables();
    const auto language = tables.byLanguage.find(kRussian);
    if (language == tables.byLanguage.end()) return std::wstring();
    const auto text = language->second.find(id);
    return text == language->second.end() ? std::wstring() : text->second;
}
