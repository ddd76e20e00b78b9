// What the display scaling needs of the resources: the manifest declares the program aware of it,
// and the icon holds an image drawn for each size the system asks for at 100 % to 200 %.
#include <windows.h>

#include <gtest/gtest.h>
#include <set>
#include <string>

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

// Each size is an image of its own (the system picks it exactly, nothing is stretched), and each
// holds only the design's four colours: no blended pixel, the grid's cells are whole pixels.
TEST(ScalingResources, IconHasAnImageOfEachSizeInTheDesignsColours) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC group = FindResourceW(module, MAKEINTRESOURCEW(IDR_MAINFRAME), reinterpret_cast<LPCWSTR>(RT_GROUP_ICON));
    ASSERT_NE(group, nullptr);
    auto* directory = static_cast<BYTE*>(LockResource(LoadResource(module, group)));
    const std::set<COLORREF> design = {RGB(16, 32, 64), RGB(31, 59, 115), RGB(255, 216, 64), RGB(90, 120, 176)};
    for (int size : {16, 20, 24, 32, 40, 48, 64, 256}) {
        SCOPED_TRACE(size);
        const int id = LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR);
        HRSRC image = FindResourceW(module, MAKEINTRESOURCEW(id), reinterpret_cast<LPCWSTR>(RT_ICON));
        ASSERT_NE(image, nullptr);
        const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, image)));
        ASSERT_EQ(size, header->biWidth);
        ASSERT_EQ(2 * size, header->biHeight);  // the colour image and its mask
        ASSERT_EQ(32, header->biBitCount);
        const auto* pixels = reinterpret_cast<const BYTE*>(header + 1);
        int foreign = 0;
        for (int i = 0; i < size * size; ++i) {
            const BYTE* p = pixels + 4 * i;
            if (!design.count(RGB(p[2], p[1], p[0])) || p[3] != 255) ++foreign;
        }
        EXPECT_EQ(0, foreign) << "pixels outside the design's colours";
    }
}

}  // namespace
