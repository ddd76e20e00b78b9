#include <gtest/gtest.h>
#include <string>

#include "StepTextsOfBothLanguages.h"
#include "core/HistoryLines.h"

namespace {

const StepTexts kRussian = RussianStepTexts();
const StepTexts kEnglish = EnglishStepTexts();

Step Change(RegisterBank& bank, int row, int width, uint64_t value, const char* what) {
    const RegisterBank before = bank;
    bank.widths[row] = width;
    bank.values[row] = value;
    return DiffBanks(what, before, bank);
}

// A step of one row's action, as the row commit records it.
Step RowStep(RegisterBank& bank, int row, int width, uint64_t value, StepAction action) {
    Step step = Change(bank, row, width, value, "");
    step.action = action;
    return step;
}

struct ValueCase {
    const char* name;
    Register reg;
    const char* text;
};

const ValueCase kValueCases[] = {
    {"width 8 padded", {8, 0x0F}, "0x0F (15)"},
    {"odd width rounds up to a digit", {2, 3}, "0x3 (3)"},
    {"width 12", {12, 0xABC}, "0xABC (2748)"},
    {"width 64 small value", {64, 5}, "0x0000000000000005 (5)"},
    {"largest with its DEC", {32, 0xFFFFFFFF}, "0xFFFFFFFF (4294967295)"},
    {"beyond ten digits no DEC", {64, 0x100000000}, "0x0000000100000000"},
    {"all ones at 64", {64, ~uint64_t{0}}, "0xFFFFFFFFFFFFFFFF"},
    {"bits above the width shown", {8, 0x1FF}, "0x1FF (511)"},
};

TEST(HistoryValueText, HexAtTheWidthAndDecWhereItFits) {
    for (const ValueCase& c : kValueCases) {
        EXPECT_EQ(c.text, HistoryValueText(c.reg)) << c.name;
    }
}

TEST(HistoryCell, OneLineAStepWithWhatRowsBeforeAndAfter) {
    RegisterBank bank;
    StepHistory history;
    history.Record(RowStep(bank, 2, 8, 0xF0, StepAction::Invert));
    history.Record(RowStep(bank, 0, 16, 0, StepAction::Width));
    ASSERT_EQ(2u, history.Size());
    EXPECT_EQ("1", HistoryCell(history, 0, kHistoryNumberColumn, kRussian));
    EXPECT_EQ("Строка 3: Инверсия", HistoryCell(history, 0, kHistoryWhatColumn, kRussian));
    EXPECT_EQ("3", HistoryCell(history, 0, kHistoryRowsColumn, kRussian));
    EXPECT_EQ("0x00 (0)", HistoryCell(history, 0, kHistoryBeforeColumn, kRussian));
    EXPECT_EQ("0xF0 (240)", HistoryCell(history, 0, kHistoryAfterColumn, kRussian));
    // A width change shows as the digits the width takes.
    EXPECT_EQ("0x00 (0)", HistoryCell(history, 1, kHistoryBeforeColumn, kRussian));
    EXPECT_EQ("0x0000 (0)", HistoryCell(history, 1, kHistoryAfterColumn, kRussian));
    EXPECT_EQ("Строка 1: ширина 16", HistoryCell(history, 1, kHistoryWhatColumn, kRussian));
}

// The steps keep no language: the same list reads in the language of the texts it is shown with,
// and only the description changes.
TEST(HistoryCell, TheSameStepsReadInTheLanguageTheyAreShownIn) {
    RegisterBank bank;
    StepHistory history;
    history.Record(RowStep(bank, 2, 8, 0xF0, StepAction::Invert));
    history.Record(RowStep(bank, 0, 16, 0, StepAction::Width));
    history.Record(RowStep(bank, 4, 8, 0xAB, StepAction::Hex));
    history.Record(Change(bank, 2, 8, 0xF1, "C = A + 1"));
    const char* russian[] = {"Строка 3: Инверсия", "Строка 1: ширина 16", "Строка 5: HEX", "C = A + 1"};
    const char* english[] = {"Row 3: Invert", "Row 1: Width 16", "Row 5: HEX", "C = A + 1"};
    ASSERT_EQ(4u, history.Size());
    for (size_t line = 0; line < history.Size(); ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(english[line], HistoryCell(history, line, kHistoryWhatColumn, kEnglish));
        EXPECT_EQ(russian[line], HistoryCell(history, line, kHistoryWhatColumn, kRussian));
        for (int column : {kHistoryNumberColumn, kHistoryRowsColumn, kHistoryBeforeColumn, kHistoryAfterColumn}) {
            EXPECT_EQ(HistoryCell(history, line, column, kRussian), HistoryCell(history, line, column, kEnglish));
        }
    }
    EXPECT_EQ(std::string(kCurrentStepMark) + "4\tC = A + 1\t3\t0xF0 (240)\t0xF1 (241)",
              HistoryLineText(history, 3, kEnglish));
    EXPECT_EQ("2\tRow 1: Width 16\t1\t0x00 (0)\t0x0000 (0)", HistoryLineText(history, 1, kEnglish));
    EXPECT_EQ("2\tСтрока 1: ширина 16\t1\t0x00 (0)\t0x0000 (0)", HistoryLineText(history, 1, kRussian));
}

// Every action of a row in both languages; HEX, DEC and BIN are the boxes' names in both.
TEST(StepText, EachActionOfARowInBothLanguages) {
    struct Case {
        StepAction action;
        const char* russian;
        const char* english;
    };
    const Case cases[] = {
        {StepAction::Clear, "Строка 2: Очистить", "Row 2: Clear"},
        {StepAction::Fill, "Строка 2: Заполнить", "Row 2: Fill"},
        {StepAction::Invert, "Строка 2: Инверсия", "Row 2: Invert"},
        {StepAction::ByteOrder, "Строка 2: порядок байтов", "Row 2: Byte order"},
        {StepAction::BitOrder, "Строка 2: порядок битов", "Row 2: Bit order"},
        {StepAction::Paste, "Строка 2: вставка", "Row 2: Paste"},
        {StepAction::FloatingPoint, "Строка 2: плавающая точка", "Row 2: Floating point"},
        {StepAction::Keypad, "Строка 2: клавиатура", "Row 2: Keypad"},
        {StepAction::Width, "Строка 2: ширина 64", "Row 2: Width 64"},
        {StepAction::Hex, "Строка 2: HEX", "Row 2: HEX"},
        {StepAction::Dec, "Строка 2: DEC", "Row 2: DEC"},
        {StepAction::Bin, "Строка 2: BIN", "Row 2: BIN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        RegisterBank bank;
        const Step step = RowStep(bank, 1, 64, 1, c.action);
        EXPECT_EQ(c.russian, StepText(step, kRussian));
        EXPECT_EQ(c.english, StepText(step, kEnglish));
    }
}

// A row's action with no row change names nothing (no such step is ever kept).
TEST(StepText, AStepWithoutAChangeNamesNoRow) {
    Step step;
    step.action = StepAction::Invert;
    EXPECT_EQ("", StepText(step, kEnglish));
}

TEST(HistoryCell, SeveralRowsAreToldApartByTheirNumbers) {
    RegisterBank before;
    RegisterBank after = before;
    after.values[0] = 1;
    after.values[4] = 0xFF;
    StepHistory history;
    history.Record(DiffBanks("two rows", before, after));
    EXPECT_EQ("1, 5", HistoryCell(history, 0, kHistoryRowsColumn, kRussian));
    EXPECT_EQ("1: 0x00 (0); 5: 0x00 (0)", HistoryCell(history, 0, kHistoryBeforeColumn, kRussian));
    EXPECT_EQ("1: 0x01 (1); 5: 0xFF (255)", HistoryCell(history, 0, kHistoryAfterColumn, kRussian));
}

TEST(HistoryCell, TheCurrentStateIsMarkedAndUndoneStepsBracketed) {
    RegisterBank bank;
    StepHistory history;
    for (int i = 1; i <= 3; ++i) history.Record(Change(bank, 0, 8, i, "step"));
    EXPECT_EQ("1", HistoryCell(history, 0, kHistoryNumberColumn, kRussian));
    EXPECT_EQ("2", HistoryCell(history, 1, kHistoryNumberColumn, kRussian));
    EXPECT_EQ(std::string(kCurrentStepMark) + "3", HistoryCell(history, 2, kHistoryNumberColumn, kRussian));
    history.Undo();
    history.Undo();
    EXPECT_EQ(std::string(kCurrentStepMark) + "1", HistoryCell(history, 0, kHistoryNumberColumn, kRussian));
    EXPECT_EQ("(2)", HistoryCell(history, 1, kHistoryNumberColumn, kRussian));
    EXPECT_EQ("(3)", HistoryCell(history, 2, kHistoryNumberColumn, kRussian));
    history.Undo();
    EXPECT_EQ("(1)", HistoryCell(history, 0, kHistoryNumberColumn, kRussian));
}

TEST(HistoryCell, NumbersCountFromTheStartWhenOldStepsAreDropped) {
    RegisterBank bank;
    StepHistory history(3);
    for (int i = 1; i <= 5; ++i) history.Record(Change(bank, 1, 8, i, "step"));
    ASSERT_EQ(3u, history.Size());
    EXPECT_EQ("3", HistoryCell(history, 0, kHistoryNumberColumn, kRussian));
    EXPECT_EQ("0x03 (3)", HistoryCell(history, 0, kHistoryAfterColumn, kRussian));
    EXPECT_EQ(std::string(kCurrentStepMark) + "5", HistoryCell(history, 2, kHistoryNumberColumn, kRussian));
}

TEST(HistoryCell, NothingOutsideTheListOrItsColumns) {
    RegisterBank bank;
    StepHistory history;
    EXPECT_EQ("", HistoryCell(history, 0, kHistoryWhatColumn, kRussian));
    history.Record(Change(bank, 0, 8, 1, "step"));
    EXPECT_EQ("", HistoryCell(history, 1, kHistoryWhatColumn, kRussian));
    EXPECT_EQ("", HistoryCell(history, 0, kHistoryColumnCount, kRussian));
    EXPECT_EQ("", HistoryCell(history, 0, -1, kRussian));
}

TEST(HistoryLineText, TheCellsApartByTabs) {
    RegisterBank bank;
    StepHistory history;
    history.Record(Change(bank, 2, 8, 4, "C = A + 1"));
    EXPECT_EQ(std::string(kCurrentStepMark) + "1\tC = A + 1\t3\t0x00 (0)\t0x04 (4)",
              HistoryLineText(history, 0, kRussian));
}

}  // namespace
