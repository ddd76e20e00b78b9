#include "gui/support/Language.h"

#include "gui/support/Program.h"

namespace guitest {

bool HasCyrillic(const std::wstring& text) {
    for (const wchar_t c : text) {
        if (c >= 0x0400 && c <= 0x04FF) return true;
    }
    return false;
}

namespace {

void Collect(HWND window, std::vector<std::wstring>* found) {
    const std::wstring text = SentText(window);
    if (HasCyrillic(text)) {
        wchar_t className[64] = {};
        ::GetClassNameW(window, className, 64);
        found->push_back(std::wstring(className) + L" " + std::to_wstring(::GetDlgCtrlID(window)) + L": " + text);
    }
}

BOOL CALLBACK OnChild(HWND child, LPARAM param) {
    Collect(child, reinterpret_cast<std::vector<std::wstring>*>(param));
    return TRUE;
}

}  // namespace

std::vector<std::wstring> CyrillicTextsIn(HWND window) {
    std::vector<std::wstring> found;
    Collect(window, &found);
    // EnumChildWindows visits the descendants at every depth.
    ::EnumChildWindows(window, &OnChild, reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace guitest
