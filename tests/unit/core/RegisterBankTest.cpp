#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <set>

#include "core/Commands.h"
#include "core/RegisterBank.h"
#include "core/RowControls.h"

namespace {

constexpr uint64_t kAllOnes = ~uint64_t{0};

struct MaskCase {
    const char* name;
    int width;
    uint64_t mask;
};

void PrintTo(const MaskCase& c, std::ostream* os) {
    *os << c.name;
}

class WidthMaskTest : public testing::TestWithParam<MaskCase> {};

TEST_P(WidthMaskTest, SetsTheLowWidthBits) {
    EXPECT_EQ(WidthMask(GetParam().width), GetParam().mask);
}

INSTANTIATE_TEST_SUITE_P(Widths, WidthMaskTest,
                         testing::Values(MaskCase{"Two", 2, 3}, MaskCase{"Eight", 8, 255},
                                         MaskCase{"Sixteen", 16, 0xFFFF}, MaskCase{"ThirtyTwo", 32, 0xFFFFFFFF},
                                         MaskCase{"SixtyThree", 63, 0x7FFFFFFFFFFFFFFF},
                                         MaskCase{"SixtyFourIsAllBits", 64, kAllOnes}, MaskCase{"OneBit", 1, 1},
                                         // Widths a hand-edited settings file could bring in: no undefined shift.
                                         MaskCase{"ZeroIsEmpty", 0, 0}, MaskCase{"NegativeIsEmpty", -5, 0},
                                         MaskCase{"MostNegativeIsEmpty", INT_MIN, 0},
                                         MaskCase{"WiderThan64IsAllBits", 65, kAllOnes},
                                         MaskCase{"LargestIntIsAllBits", INT_MAX, kAllOnes}),
                         [](const testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

struct ShiftCase {
    const char* name;
    uint64_t value;
    int count;
    uint64_t left;
    uint64_t right;
};

void PrintTo(const ShiftCase& c, std::ostream* os) {
    *os << c.name;
}

class ShiftRuleTest : public testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftRuleTest, ShiftsBothWays) {
    const ShiftCase& c = GetParam();
    EXPECT_EQ(ShiftLeft64(c.value, c.count), c.left);
    EXPECT_EQ(ShiftRight64(c.value, c.count), c.right);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ShiftRuleTest,
    testing::Values(ShiftCase{"ByZero", 0x8000000000000001, 0, 0x8000000000000001, 0x8000000000000001},
                    ShiftCase{"ByOne", 0x8000000000000001, 1, 2, 0x4000000000000000},
                    ShiftCase{"By63", kAllOnes, 63, uint64_t{1} << 63, 1},
                    ShiftCase{"By64GivesZero", kAllOnes, 64, 0, 0}, ShiftCase{"By65GivesZero", kAllOnes, 65, 0, 0},
                    ShiftCase{"ByLargestIntGivesZero", kAllOnes, INT_MAX, 0, 0}),
    [](const testing::TestParamInfo<ShiftCase>& info) { return std::string(info.param.name); });

static_assert(WidthMask(8) == 255 && ShiftLeft64(1, 64) == 0,
              "the mask and the shift rule are usable in constant expressions");

TEST(RegisterBankTest, StartsWithEightBitZeroRowsAndFirstRowOperands) {
    const RegisterBank bank;
    EXPECT_EQ(bank.A, 0);
    EXPECT_EQ(bank.B, 0);
    EXPECT_EQ(bank.C, 0);
    for (int r = 0; r < kRowCount; ++r) {
        EXPECT_EQ(bank.widths[r], 8) << "row " << r;
        EXPECT_EQ(bank.values[r], 0u) << "row " << r;
    }
}

TEST(RegisterBankTest, RowPairsTheWidthAndValueOfThatRow) {
    RegisterBank bank;
    for (int r = 0; r < kRowCount; ++r) {
        bank.widths[r] = 10 + r;
        bank.values[r] = 100 + r;
    }
    for (int r = 0; r < kRowCount; ++r) {
        const Register reg = bank.Row(r);
        EXPECT_EQ(reg.width, 10 + r);
        EXPECT_EQ(reg.value, 100u + r);
    }
}

// The row tables, the command buttons and the parameter boxes all live in the one main dialog:
// a control ID used twice would route two controls to one handler.
TEST(RowControlsTest, MainDialogControlIdsAreDistinct) {
    std::set<int> seen;
    auto add = [&](const int* ids, int n) {
        for (int i = 0; i < n; ++i) EXPECT_TRUE(seen.insert(ids[i]).second) << "twice: " << ids[i];
    };
    for (const int* table : {kWidthButtonIds, kBinButtonIds, kHexEditIds, kDecEditIds, kRowMenuButtonIds, kRadioAIds,
                             kRadioBIds, kRadioCIds})
        add(table, kRowCount);
    add(kCommandButtonIds, kCommandCount);
    const int boxes[] = {CommandParameterBoxId(CommandKind::ShiftLeft), CommandParameterBoxId(CommandKind::CopyBits),
                         CommandParameterBoxId(CommandKind::Add)};
    add(boxes, 3);
}

// The fixed numbers other parts of the program (templates, settings, tests) rely on.
TEST(RowControlsTest, RowsMapToTheirFixedControlIds) {
    struct RowIds {
        int width, bin, hex, dec, menu, radioA, radioB, radioC;
    };
    const RowIds expected[kRowCount] = {
        {1005, 1027, 1007, 1008, 1110, 1019, 1041, 1046}, {1009, 1028, 1011, 1012, 1111, 1020, 1042, 1047},
        {1013, 1029, 1015, 1016, 1112, 1021, 1043, 1048}, {1014, 1031, 1017, 1030, 1113, 1039, 1044, 1049},
        {1032, 1035, 1033, 1034, 1114, 1040, 1045, 1050},
    };
    for (int r = 0; r < kRowCount; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(kWidthButtonIds[r], expected[r].width);
        EXPECT_EQ(kBinButtonIds[r], expected[r].bin);
        EXPECT_EQ(kHexEditIds[r], expected[r].hex);
        EXPECT_EQ(kDecEditIds[r], expected[r].dec);
        EXPECT_EQ(kRowMenuButtonIds[r], expected[r].menu);
        EXPECT_EQ(kRadioAIds[r], expected[r].radioA);
        EXPECT_EQ(kRadioBIds[r], expected[r].radioB);
        EXPECT_EQ(kRadioCIds[r], expected[r].radioC);
    }
}

}  // namespace
