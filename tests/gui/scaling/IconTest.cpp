// The caption shows the icon resource's own image for the small icon size of this scaling, drawn
// for that size (the 4 x 4 grid sharp), not the large image shrunk into it.
#include <gtest/gtest.h>
#include <vector>

#include "gui/support/Program.h"
#include "gui/support/ScreenPixels.h"
#include "res/resource.h"

namespace {

using guitest::Program;

// The image this test's own copy of the program's resources holds for `size`, as drawn on a screen.
std::vector<COLORREF> IconImage(int size) {
    std::vector<COLORREF> pixels;
    HICON icon = static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME),
                                                 IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    if (!icon) return pixels;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, size, size);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::DrawIconEx(memory, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) pixels.push_back(::GetPixel(memory, x, y));
    }
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    ::DestroyIcon(icon);
    return pixels;
}

bool ShownAt(const guitest::ScreenPixels& screen, int left, int top, int size, const std::vector<COLORREF>& image) {
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (screen.At(left + x, top + y) != image[static_cast<size_t>(y * size + x)]) return false;
        }
    }
    return true;
}

TEST(ScaledIcon, CaptionShowsTheSmallImageDrawnForItsSize) {
    const int size = ::GetSystemMetrics(SM_CXSMICON);
    const std::vector<COLORREF> image = IconImage(size);
    ASSERT_EQ(static_cast<size_t>(size * size), image.size());
    Program program;
    ASSERT_TRUE(program.Start());

    // The caption's left end, where the system menu's icon is drawn.
    const RECT outer = program.WindowRect();
    const RECT client = program.ClientRectOnScreen();
    const RECT strip{outer.left, outer.top, outer.left + 3 * (client.top - outer.top), client.top};
    bool found = false;
    ASSERT_TRUE(guitest::WaitUntil([&] {
        guitest::ScreenPixels screen;
        if (!screen.Capture(strip)) return false;
        for (int top = 0; top + size <= screen.Height() && !found; ++top) {
            for (int left = 0; left + size <= screen.Width() && !found; ++left) {
                found = ShownAt(screen, left, top, size, image);
            }
        }
        return found;
    })) << "the "
        << size << "-pixel image is not in the caption";
}

}  // namespace
