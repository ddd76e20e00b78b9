// The window's place and size kept in a real settings file.
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

#include "controls/CResizeCtrl.h"
#include "gui/resize/ResizeTestDialog.h"
#include "gui/support/GuiTest.h"

namespace {

// Checks how the resize manager reads and writes a window's place and size in an ini file. One
// table writes the four keys by hand and looks at where the window ends up: at the stored
// rectangle, or centred with its size unchanged when the numbers are unusable or absent. A second
// table places the window and compares the whole file with the expected lines. The last test joins
// both directions. What matters throughout is whether the manager's added border is on the window
// when it is measured: saving takes the rectangle as it is at that moment, and restoring adds the
// border around the stored one.
SIZE SizeOf(const RECT& r) {
    return SIZE{r.right - r.left, r.bottom - r.top};
}

void WriteKey(const std::wstring& file, const wchar_t* key, int value) {
    WritePrivateProfileStringW(L"MainWnd", key, std::to_wstring(value).c_str(), file.c_str());
}

// The file's lines without line ends; empty when there is no file.
std::vector<std::string> ReadLines(const std::wstring& file) {
    std::vector<std::string> lines;
    // A file that cannot be opened makes the first getline fail, so the result is empty.
    std::ifstream in(file.c_str());
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines are dropped, so the comparison does not depend on how the ini writer
        // separates sections.
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// The primary monitor's area without the taskbar, within which a window is expected to be centred.
RECT WorkArea() {
    RECT area;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

// When writeSection is false the four numbers are not used; applied tells which of the two
// outcomes to expect.
struct RestoreCase {
    const char* name;
    bool writeSection;
    int x, y, xl, yl;
    bool applied;
};

// The limit lies between 10 and 11 on either side: 11 by 11 is applied, while a single side of 10
// rejects the whole rectangle, place included. A negative place alone is no reason to reject.
const RestoreCase kRestores[] = {
    {"PlaceAndSize", true, 150, 120, 420, 330, true},
    {"SmallestRestoredSize", true, 160, 140, 11, 11, true},
    {"OffTheDesktop", true, -300, -200, 400, 300, true},
    {"WidthOf10", true, 150, 120, 10, 300, false},
    {"HeightOf10", true, 150, 120, 400, 10, false},
    {"NegativeWidth", true, 150, 120, -400, 300, false},
    {"NoSection", false, 0, 0, 0, 0, false},
};

void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << c.name;
}

class ResizeRestore : public testing::TestWithParam<RestoreCase> {};

TEST_P(ResizeRestore, StoredGeometryIsAppliedOrTheWindowCentred) {
    const RestoreCase& c = GetParam();
    TempFolder folder;
    const std::wstring file = folder.File(L"trelvik.ini");
    if (c.writeSection) {
        WriteKey(file, L"X", c.x);
        WriteKey(file, L"Y", c.y);
        WriteKey(file, L"XL", c.xl);
        WriteKey(file, L"YL", c.yl);
    } else {
        // The file exists and has content, but not the section that is asked for.
        WritePrivateProfileStringW(L"Main", L"VirtKey", L"0", file.c_str());
    }

    ResizeTestDialog dialog(IDD_RESIZE_FIXED, 10, 10);
    ASSERT_TRUE(dialog.hwnd());
    // Taken before Attach; the difference from the rectangle after it gives the border on each
    // side, negative at the left and top.
    const RECT unmanaged = dialog.WindowRect();
    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(dialog.hwnd()));
    manager.AddControl(dialog.Child(1005), 100, 0, 0, 0);
    const RECT before = dialog.WindowRect();
    // the sizing border the manager added, edge by edge
    const RECT border{before.left - unmanaged.left, before.top - unmanaged.top, before.right - unmanaged.right,
                      before.bottom - unmanaged.bottom};
    const RECT button = dialog.ChildRect(1005);

    manager.RestoreGeometry("MainWnd", file);
    guitest::Pump();
    const RECT after = dialog.WindowRect();
    if (c.applied) {
        // The stored rectangle is the window without the added border: the border goes back around it.
        EXPECT_EQ(after.left, c.x + border.left);
        // The top border is negative, so this lies above the stored Y: with -4, a stored 120 puts
        // the window at 116.
        EXPECT_EQ(after.top, c.y + border.top);
        // the window system does not go below its own minimum tracking size
        EXPECT_EQ(SizeOf(after).cx, std::max<LONG>(c.xl + border.right - border.left, GetSystemMetrics(SM_CXMINTRACK)));
        // Subtracting the negative top adds it: with edges of -4 and 4, a stored height of 330
        // gives 338.
        EXPECT_EQ(SizeOf(after).cy, std::max<LONG>(c.yl + border.bottom - border.top, GetSystemMetrics(SM_CYMINTRACK)));
        // registered controls are laid out for the new size at once
        EXPECT_EQ(dialog.ChildRect(1005).left, button.left + SizeOf(after).cx - SizeOf(before).cx);
    } else {
        const RECT area = WorkArea();
        EXPECT_EQ(SizeOf(after).cx, SizeOf(before).cx);
        EXPECT_EQ(SizeOf(after).cy, SizeOf(before).cy);
        // Left plus right is twice the centre, which avoids halves. A width of 401 centred in 0 to
        // 1920 runs from 759 to 1160: the sums are 1919 and 1920, so a difference of 1 is mere
        // rounding.
        EXPECT_LE(std::abs((after.left + after.right) - (area.left + area.right)), 1);
        EXPECT_LE(std::abs((after.top + after.bottom) - (area.top + area.bottom)), 1);
        // Centring keeps the size, so the registered button has no reason to move.
        EXPECT_EQ(dialog.ChildRect(1005), button);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ResizeRestore, testing::ValuesIn(kRestores),
                         [](const testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

TEST(ResizeRestoreWithoutFile, EmptyPathLeavesTheWindowAlone) {
    ResizeTestDialog dialog(IDD_RESIZE_FIXED, 10, 10);
    ASSERT_TRUE(dialog.hwnd());
    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(dialog.hwnd()));
    // Taken after Attach, so the added border is not mistaken for a change made by the restore.
    const RECT before = dialog.WindowRect();
    manager.RestoreGeometry("MainWnd", L"");
    guitest::Pump();
    EXPECT_EQ(dialog.WindowRect(), before);
}

struct SaveCase {
    const char* name;
    int left, top;
};

// Left or top beyond the screen edge is stored as 0 and the size shrinks by that part.
const SaveCase kSaves[] = {
    {"OnTheScreen", 200, 150},
    {"LeftAtMinus50", -50, 100},
    {"TopAtMinus5", 120, -5},
    {"BothBeyond", -20, -30},
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

class ResizeSave : public testing::TestWithParam<SaveCase> {};

TEST_P(ResizeSave, OuterRectangleIsStoredWithClampedEdges) {
    const SaveCase& c = GetParam();
    TempFolder folder;
    const std::wstring file = folder.File(L"trelvik.ini");
    ResizeTestDialog dialog(IDD_RESIZE_FIXED);
    ASSERT_TRUE(dialog.hwnd());
    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(dialog.hwnd()));
    // Moved with the border already on, so the table's numbers are the framed window's corner.
    dialog.MoveTo(c.left, c.top);
    const RECT window = dialog.WindowRect();
    // The clamping is tested only if the window really went beyond the screen edge, so the place
    // is confirmed first.
    ASSERT_EQ(window.left, c.left);
    ASSERT_EQ(window.top, c.top);

    // The manager is still attached here, so the stored rectangle includes the added border.
    manager.SaveGeometry("MainWnd", file);
    // The right edge keeps its place when the left is clamped: a window from -50 to 350 is stored
    // as X=0 and XL=350.
    const LONG left = std::max<LONG>(window.left, 0);
    const LONG top = std::max<LONG>(window.top, 0);
    const std::vector<std::string> expected = {
        "[MainWnd]",
        "X=" + std::to_string(left),
        "Y=" + std::to_string(top),
        "XL=" + std::to_string(window.right - left),
        "YL=" + std::to_string(window.bottom - top),
    };
    // Compares the complete file, so an extra key or a different order fails too.
    EXPECT_EQ(ReadLines(file), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ResizeSave, testing::ValuesIn(kSaves),
                         [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// As the main window does it: saved from the window's own WM_DESTROY, after the manager let go,
// so the stored size is the one without the added border; restored after Attach, the border is
// put back and the window is exactly as it was closed.
TEST(ResizeRoundTrip, GeometrySavedOnDestroyComesBackAtTheNextStart) {
    TempFolder folder;
    const std::wstring file = folder.File(L"trelvik.ini");
    RECT bare{};
    RECT framed{};
    {
        ResizeTestDialog dialog(IDD_RESIZE_FIXED, 230, 170);
        ASSERT_TRUE(dialog.hwnd());
        CResizeCtrl manager;
        ASSERT_TRUE(manager.Attach(dialog.hwnd()));
        dialog.GrowBy(60, 40);
        // Must be read before Destroy, as this is the rectangle the next start has to reproduce.
        framed = dialog.WindowRect();
        dialog.SaveGeometryOnDestroy(&manager, file);
        dialog.Destroy();
        // The dialog recorded this during its own destruction, when the border was already off.
        bare = dialog.destroySnapshot().window;
        ASSERT_TRUE(dialog.destroySnapshot().seen);
    }
    // Shows that the two sizes really differ; otherwise the checks below could not tell which one
    // was stored.
    EXPECT_LT(SizeOf(bare).cx, SizeOf(framed).cx);
    EXPECT_EQ(GetPrivateProfileIntW(L"MainWnd", L"X", -1, file.c_str()), bare.left);
    EXPECT_EQ(GetPrivateProfileIntW(L"MainWnd", L"Y", -1, file.c_str()), bare.top);
    EXPECT_EQ(GetPrivateProfileIntW(L"MainWnd", L"XL", -1, file.c_str()), SizeOf(bare).cx);
    EXPECT_EQ(GetPrivateProfileIntW(L"MainWnd", L"YL", -1, file.c_str()), SizeOf(bare).cy);

    // Starts at another place and at the template's size, so ending up equal to the old window can
    // only come from the file.
    ResizeTestDialog next(IDD_RESIZE_FIXED, 10, 10);
    ASSERT_TRUE(next.hwnd());
    CResizeCtrl manager;
    ASSERT_TRUE(manager.Attach(next.hwnd()));
    manager.RestoreGeometry("MainWnd", file);
    guitest::Pump();
    EXPECT_EQ(next.WindowRect(), framed);
}

}  // namespace
