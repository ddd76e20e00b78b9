// What the screen shows in a rectangle, copied once from the screen's device context (under Xvfb
// that is the X server's own picture of the windows), then read pixel by pixel.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/Win32.h"

namespace guitest {

class ScreenPixels {
public:
    // Copies `screen` (screen coordinates); false and a test failure when nothing could be read.
    bool Capture(const RECT& screen);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // x and y relative to the captured rectangle's top left corner.
    COLORREF At(int x, int y) const;
    // Pixels of the part `area` (relative coordinates, clipped to the capture) for which `match` holds.
    int Count(const RECT& area, const std::function<bool(COLORREF)>& match) const;
    int CountColour(const RECT& area, COLORREF colour) const;
    // Writes the capture as a BMP file, for a person to look at what a test saw.
    bool SaveBmp(const std::wstring& path) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<DWORD> m_pixels;  // top-down rows of 0x00RRGGBB
};

// For a person to look at what a test saw: when the environment variable TRELVIK_SCREENSHOTS names
// a folder (a Windows path, e.g. Z:\tmp\shots), `screen` is saved there as the BMP file `name`.
void SaveScreenshotIfAsked(const RECT& screen, const wchar_t* name);

}  // namespace guitest
