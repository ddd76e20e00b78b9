#include "gui/support/ScreenPixels.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace guitest {

bool ScreenPixels::Capture(const RECT& screen) {
    m_width = std::max(0, static_cast<int>(screen.right - screen.left));
    m_height = std::max(0, static_cast<int>(screen.bottom - screen.top));
    m_pixels.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), 0);
    if (m_pixels.empty()) {
        ADD_FAILURE() << "nothing to capture";
        return false;
    }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = m_width;
    info.bmiHeader.biHeight = -m_height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screenDc = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screenDc);
    HBITMAP bitmap = ::CreateDIBSection(screenDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool copied = false;
    if (memory && bitmap && bits) {
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        copied = ::BitBlt(memory, 0, 0, m_width, m_height, screenDc, screen.left, screen.top, SRCCOPY) != FALSE;
        ::GdiFlush();
        if (copied) std::copy_n(static_cast<const DWORD*>(bits), m_pixels.size(), m_pixels.begin());
        ::SelectObject(memory, old);
    }
    if (bitmap) ::DeleteObject(bitmap);
    if (memory) ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screenDc);
    if (!copied) ADD_FAILURE() << "the screen could not be read";
    return copied;
}

COLORREF ScreenPixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return CLR_INVALID;
    const DWORD pixel = m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

int ScreenPixels::Count(const RECT& area, const std::function<bool(COLORREF)>& match) const {
    int count = 0;
    for (int y = std::max(0, static_cast<int>(area.top)); y < std::min(m_height, static_cast<int>(area.bottom)); ++y) {
        for (int x = std::max(0, static_cast<int>(area.left)); x < std::min(m_width, static_cast<int>(area.right));
             ++x) {
            if (match(At(x, y))) ++count;
        }
    }
    return count;
}

int ScreenPixels::CountColour(const RECT& area, COLORREF colour) const {
    return Count(area, [colour](COLORREF c) { return c == colour; });
}

bool ScreenPixels::SaveBmp(const std::wstring& path) const {
    if (m_pixels.empty()) return false;
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = m_width;
    header.biHeight = -m_height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    const DWORD bytes = static_cast<DWORD>(m_pixels.size() * sizeof(DWORD));
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + bytes;
    HANDLE out = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool ok = ::WriteFile(out, &file, sizeof file, &written, nullptr) && written == sizeof file;
    ok = ok && ::WriteFile(out, &header, sizeof header, &written, nullptr) && written == sizeof header;
    ok = ok && ::WriteFile(out, m_pixels.data(), bytes, &written, nullptr) && written == bytes;
    ::CloseHandle(out);
    return ok;
}

void SaveScreenshotIfAsked(const RECT& screen, const wchar_t* name) {
    const wchar_t* folder = _wgetenv(L"TRELVIK_SCREENSHOTS");
    if (!folder || !*folder) return;
    ScreenPixels pixels;
    if (pixels.Capture(screen)) pixels.SaveBmp(std::wstring(folder) + L"\\" + name);
}

}  // namespace guitest
