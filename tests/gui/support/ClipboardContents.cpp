/*
 * Reads and replaces the real system clipboard for tests; each function makes one attempt to open
 * it and closes it again before returning.
 */
#include "gui/support/ClipboardContents.h"

#include <cwchar>

#include "framework/Win32.h"

namespace guitest {

std::optional<std::wstring> ClipboardText() {
    if (!::OpenClipboard(nullptr)) return std::nullopt;
    std::optional<std::wstring> text;
    HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
    if (data) {
        if (const auto* wide = static_cast<const wchar_t*>(::GlobalLock(data))) {
            // GlobalSize counts bytes and may exceed the text, so wcsnlen stops at the terminator
            // or the block's end.
            text = std::wstring(wide, ::wcsnlen(wide, ::GlobalSize(data) / sizeof(wchar_t)));
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return text;
}

bool SetClipboardBitmap() {
    if (!::OpenClipboard(nullptr)) return false;
    ::EmptyClipboard();
    HBITMAP bitmap = ::CreateBitmap(8, 8, 1, 1, nullptr);
    const bool stored = bitmap && ::SetClipboardData(CF_BITMAP, bitmap) != nullptr;
    // Once SetClipboardData succeeds the system owns the bitmap, so only a refused one is deleted
    // here.
    if (!stored && bitmap) ::DeleteObject(bitmap);
    ::CloseClipboard();
    return stored;
}

bool EmptyTheClipboard() {
    if (!::OpenClipboard(nullptr)) return false;
    const bool emptied = ::EmptyClipboard() != FALSE;
    ::CloseClipboard();
    return emptied;
}

}  // namespace guitest
