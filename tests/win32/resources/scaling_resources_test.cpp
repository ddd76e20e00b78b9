// What the display scaling needs of the resources: the manifest declares the program aware of it,
// and the icon holds an image drawn for each size the system asks for at 100 % to 200 %.
#include <windows.h>

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "res/resource.h"

namespace {

TEST(ScalingResources, ManifestDeclaresDpiAwarenessAndKeepsTheRest) {
    HRSRC manifest = FindResourceW(nullptr, MAKEINTRESOURCEW(1), reinterpret_cast<LPCWSTR>(RT_MANIFEST));
    ASSERT_NE(manifest, nullptr);
    const std::string xml(static_cast<const char*>(LockResource(LoadResource(nullptr, manifest))),
                          SizeofResource(nullptr, manifest));
    EXPECT_NE(xml.find(">true</dpiAware>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("level=\"asInvoker\""), std::string::npos);
    EXPECT_EQ(xml.find("Common-Controls"), std::string::npos);
}

// Each size is an image of its own, picked exactly (nothing is stretched), and each holds only the
// design's four colours as the system loads it: no blended pixel, the grid's cells whole pixels.
TEST(ScalingResources, IconHasAnImageOfEachSizeInTheDesignsColours) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC group = FindResourceW(module, MAKEINTRESOURCEW(IDR_MAINFRAME), reinterpret_cast<LPCWSTR>(RT_GROUP_ICON));
    ASSERT_NE(group, nullptr);
    auto* directory = static_cast<BYTE*>(LockResource(LoadResource(module, group)));
    const std::set<COLORREF> design = {RGB(16, 32, 64), RGB(31, 59, 115), RGB(255, 216, 64), RGB(90, 120, 176)};
    std::set<int> images;
    for (int size : {16, 20, 24, 32, 40, 48, 64, 256}) {
        SCOPED_TRACE(size);
        images.insert(LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR));
        HICON icon = static_cast<HICON>(
            LoadImageW(module, MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        ASSERT_NE(icon, nullptr);
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
        HDC dc = GetDC(nullptr);
        ASSERT_TRUE(GetDIBits(dc, info.hbmColor, 0, 0, nullptr, &bmi, DIB_RGB_COLORS));
        EXPECT_EQ(size, bmi.bmiHeader.biWidth);
        EXPECT_EQ(size, std::abs(bmi.bmiHeader.biHeight));
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        bmi.bmiHeader.biHeight = -size;
        std::vector<DWORD> pixels(static_cast<size_t>(size) * size);
        EXPECT_EQ(size, GetDIBits(dc, info.hbmColor, 0, size, pixels.data(), &bmi, DIB_RGB_COLORS));
        ReleaseDC(nullptr, dc);
        int foreign = 0;
        for (DWORD p : pixels) {
            if (!design.count(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF))) ++foreign;
        }
        EXPECT_EQ(0, foreign) << "pixels outside the design's colours, the first " << std::hex << pixels[0] << " "
                              << pixels[size * size / 2];
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
    EXPECT_EQ(8u, images.size()) << "an image of its own for each size";
}

}  // namespace
