#include <gtest/gtest.h>
#include <vector>

#include "controls/ResizeLayout.h"

namespace {

constexpr int32_t kBase = 100;

struct Shares {
    int32_t left, top, width, height;
};

// One layout pass and what it must leave behind.
struct Pass {
    int32_t dx, dy;
    ResizeItemPlace place;  // after the pass
    ResizeItemLayout rems;  // only the four remainders are compared
    bool changed;
};

struct Case {
    const char* name;
    Shares shares;
    ResizeItemPlace start;
    ResizeItemLayout startRems;
    std::vector<Pass> passes;
};

ResizeItemLayout Rems(int32_t left, int32_t top, int32_t width, int32_t height) {
    return {left, top, width, height, 0, 0, 0, 0};
}

const Case kCases[] = {
    {"WidthShrinkBelowOnePixelIsCarriedAndZeroSumKeepsIt",
     {0, 0, 12, 0},
     {10, 20, 50, 14},
     Rems(0, 0, 0, 0),
     {{-7, 0, {10, 20, 50, 14}, Rems(0, 0, -84, 0), true}, {7, 0, {10, 20, 50, 14}, Rems(0, 0, -84, 0), false}}},
    {"CarriedWidthRemainderJoinsTheGrowth",
     {0, 0, 12, 0},
     {10, 20, 50, 14},
     Rems(0, 0, 84, 0),
     {{10, 0, {10, 20, 52, 14}, Rems(0, 0, 4, 0), true}}},
    {"NegativeWidthDeficitIsCarriedAndRestoredExactly",
     {0, 0, 18, 0},
     {5, 5, 20, 14},
     Rems(0, 0, 0, 0),
     {{-400, 0, {5, 5, 0, 14}, Rems(0, 0, -5200, 0), true}, {400, 0, {5, 5, 20, 14}, Rems(0, 0, 0, 0), true}}},
    // The pass whose sum is zero drops its change: the deficit stays at -500.
    {"HeightDeficitAndAZeroSumPass",
     {0, 0, 0, 50},
     {0, 0, 30, 10},
     Rems(0, 0, 0, 0),
     {{0, -30, {0, 0, 30, 0}, Rems(0, 0, 0, -500), true},
      {0, 10, {0, 0, 30, 0}, Rems(0, 0, 0, -500), false},
      {0, 20, {0, 0, 30, 5}, Rems(0, 0, 0, 0), true}}},
    {"NegativeSharesNeverAct",
     {-35, -1, -70, -100},
     {7, 8, 9, 10},
     Rems(3, 4, 5, 6),
     {{-200, 300, {7, 8, 9, 10}, Rems(3, 4, 5, 6), false}}},
    {"ZeroSharesLeaveRemaindersAlone",
     {0, 0, 0, 0},
     {7, 8, 9, 10},
     Rems(-3, 4, 99, -99),
     {{40, -40, {7, 8, 9, 10}, Rems(-3, 4, 99, -99), false}}},
    {"LeftShareMovesTruncatingTowardZero",
     {35, 0, 0, 0},
     {100, 20, 40, 14},
     Rems(0, 0, 0, 0),
     {{10, 0, {103, 20, 40, 14}, Rems(50, 0, 0, 0), true},
      {10, 0, {107, 20, 40, 14}, Rems(0, 0, 0, 0), true},
      {-3, 0, {106, 20, 40, 14}, Rems(-5, 0, 0, 0), true},
      {1, 0, {106, 20, 40, 14}, Rems(30, 0, 0, 0), true}}},
    {"LeftShareCanPullAnEdgeBelowZero",
     {100, 0, 0, 0},
     {5, 0, 10, 10},
     Rems(0, 0, 0, 0),
     {{-20, 0, {-15, 0, 10, 10}, Rems(0, 0, 0, 0), true}}},
    {"LeftAndTopZeroSumsKeepTheirRemainders",
     {12, 12, 0, 0},
     {30, 40, 10, 10},
     Rems(0, 0, 0, 0),
     {{-7, -7, {30, 40, 10, 10}, Rems(-84, -84, 0, 0), true}, {7, 7, {30, 40, 10, 10}, Rems(-84, -84, 0, 0), false}}},
    {"TopShareUsesOnlyTheHeightChange",
     {0, 25, 0, 0},
     {0, 40, 10, 10},
     Rems(0, 0, 0, 0),
     {{50, 6, {0, 41, 10, 10}, Rems(0, 50, 0, 0), true}, {0, -4, {0, 41, 10, 10}, Rems(0, -50, 0, 0), true}}},
    {"BoxKeepsFixedRightMarginWithLeftPlusWidth100",
     {70, 0, 30, 0},
     {100, 0, 45, 14},
     Rems(0, 0, 0, 0),
     {{9, 0, {106, 0, 47, 14}, Rems(30, 0, 70, 0), true}, {1, 0, {107, 0, 48, 14}, Rems(0, 0, 0, 0), true}}},
    {"AllFourSharesInOnePass",
     {10, 20, 30, 40},
     {1, 2, 3, 4},
     Rems(0, 0, 0, 0),
     {{15, -15, {2, -1, 7, 0}, Rems(50, 0, 50, -200), true}}},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class LayoutItemTest : public testing::TestWithParam<Case> {};

TEST_P(LayoutItemTest, PassesGiveExpectedPlacesAndRemainders) {
    const Case& c = GetParam();
    ResizeItemLayout item = c.startRems;
    item.leftShare = c.shares.left;
    item.topShare = c.shares.top;
    item.widthShare = c.shares.width;
    item.heightShare = c.shares.height;
    ResizeItemPlace place = c.start;
    for (size_t i = 0; i < c.passes.size(); ++i) {
        const Pass& p = c.passes[i];
        SCOPED_TRACE(testing::Message() << "pass " << i << " dx " << p.dx << " dy " << p.dy);
        EXPECT_EQ(LayoutItem(item, place, p.dx, p.dy, kBase), p.changed);
        EXPECT_EQ(place.x, p.place.x);
        EXPECT_EQ(place.y, p.place.y);
        EXPECT_EQ(place.w, p.place.w);
        EXPECT_EQ(place.h, p.place.h);
        EXPECT_EQ(item.leftRem, p.rems.leftRem);
        EXPECT_EQ(item.topRem, p.rems.topRem);
        EXPECT_EQ(item.widthRem, p.rems.widthRem);
        EXPECT_EQ(item.heightRem, p.rems.heightRem);
        // shares are never touched by a pass
        EXPECT_EQ(item.leftShare, c.shares.left);
        EXPECT_EQ(item.widthShare, c.shares.width);
        EXPECT_EQ(item.topShare, c.shares.top);
        EXPECT_EQ(item.heightShare, c.shares.height);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LayoutItemTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
