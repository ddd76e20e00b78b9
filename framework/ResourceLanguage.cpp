#include "framework/ResourceLanguage.h"

namespace {

LANGID g_language = MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT);

// A string table is stored in blocks of 16 strings; block N + 1 holds IDs 16 N .. 16 N + 15, each a
// count of UTF-16 units followed by that many units (an absent string is a count of 0).
std::wstring StringOfBlock(HMODULE module, HRSRC block, UINT id) {
    const HGLOBAL loaded = block ? ::LoadResource(module, block) : nullptr;
    const auto* units = loaded ? static_cast<const WCHAR*>(::LockResource(loaded)) : nullptr;
    if (!units) return std::wstring();
    const DWORD size = ::SizeofResource(module, block) / sizeof(WCHAR);
    DWORD at = 0;
    for (UINT index = 0; index < id % 16; ++index) {
        if (at >= size) return std::wstring();
        at += 1 + units[at];
    }
    if (at >= size || at + 1 + units[at] > size) return std::wstring();
    return std::wstring(units + at + 1, units[at]);
}

}  // namespace

void SetResourceLanguage(LANGID language) {
    g_language = language;
}

LANGID ResourceLanguage() {
    return g_language;
}

std::wstring LoadStringIn(HMODULE module, UINT id, LANGID language) {
    const LPCWSTR blockName = MAKEINTRESOURCEW(id / 16 + 1);
    HRSRC block = ::FindResourceExW(module, reinterpret_cast<LPCWSTR>(RT_STRING), blockName, language);
    if (!block) block = ::FindResourceW(module, blockName, reinterpret_cast<LPCWSTR>(RT_STRING));
    return StringOfBlock(module, block, id);
}
