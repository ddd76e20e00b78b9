// CommitRow, through which every change of a row becomes a step, and the steps that the
// commands, the row menu's operations and the typed texts record through it.
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "BankTestSupport.h"
#include "FakeControlText.h"
#include "StepTextsOfBothLanguages.h"
#include "core/Commands.h"
#include "core/RowCommit.h"
#include "core/RowOperations.h"
#include "core/TextForms.h"

namespace {

struct StepLog : StepRecorder {
    std::vector<Step> steps;
    void RecordStep(const Step& step) override { steps.push_back(step); }
};

TEST(CommitRow, RecordsTheRowBeforeAndAfterAsOneStep) {
    RegisterBank bank;
    bank.values[2] = 0x1FF;
    FakeControlText texts;
    StepLog log;
    EXPECT_TRUE(CommitRow(bank, texts, 2, {16, 0xABCD}, &log, StepAction::Width));
    EXPECT_EQ(16, bank.widths[2]);
    EXPECT_EQ(0xABCDu, bank.values[2]);
    ASSERT_EQ(1u, log.steps.size());
    const Step& step = log.steps[0];
    EXPECT_EQ("Строка 3: ширина 16", StepText(step, RussianStepTexts()));
    EXPECT_EQ("Row 3: Width 16", StepText(step, EnglishStepTexts()));
    ASSERT_EQ(1, step.count);
    EXPECT_EQ(2, step.changes[0].row);
    EXPECT_EQ(8, step.changes[0].before.width);
    EXPECT_EQ(0x1FFu, step.changes[0].before.value);
    EXPECT_EQ(16, step.changes[0].after.width);
    EXPECT_EQ(0xABCDu, step.changes[0].after.value);
    // A new width is shown on the row's width button too.
    EXPECT_EQ((std::vector<int>{WidthKey(2), BinKey(2), HexKey(2), DecKey(2)}), texts.writes);
    EXPECT_EQ("16", texts.texts[WidthKey(2)]);
    EXPECT_EQ("10101011'11001101", texts.texts[BinKey(2)]);
}

// The texts are still rewritten, so that a committed box shows the canonical form.
TEST(CommitRow, NothingChangedIsNoStep) {
    RegisterBank bank;
    bank.values[0] = 5;
    FakeControlText texts;
    StepLog log;
    EXPECT_FALSE(CommitRow(bank, texts, 0, {8, 5}, &log, StepAction::Hex));
    EXPECT_TRUE(log.steps.empty());
    EXPECT_EQ((std::vector<int>{BinKey(0), HexKey(0), DecKey(0)}), texts.writes);
}

TEST(CommitRow, ARowOutsideTheBankDoesNothing) {
    RegisterBank bank;
    const RegisterBank before = bank;
    FakeControlText texts;
    StepLog log;
    EXPECT_FALSE(CommitRow(bank, texts, 5, {16, 1}, &log, StepAction::Described, "x"));
    EXPECT_FALSE(CommitRow(bank, texts, -1, {16, 1}, &log, StepAction::Described, "x"));
    EXPECT_EQ(before, bank);
    EXPECT_TRUE(texts.writes.empty());
    EXPECT_TRUE(log.steps.empty());
}

struct CommandStepCase {
    CommandKind kind;
    const char* parameter;
    const char* what;
};

// C is row 3, A holds 6 and B 3. A command reads the same in both languages.
TEST(CommitRow, EachCommandIsAStepDescribedByItsButtonAndNumber) {
    const CommandStepCase cases[] = {
        {CommandKind::ShiftLeft, "3", "C = A << 3"}, {CommandKind::ShiftRight, "1", "C = A >> 1"},
        {CommandKind::And, "", "C = A AND B"},       {CommandKind::Or, "", "C = A OR B"},
        {CommandKind::Xor, "", "C = A XOR B"},       {CommandKind::CopyBits, "2", "C = A Copy 2"},
        {CommandKind::Add, "1", "C = A + 1"},        {CommandKind::Subtract, "-5", "C = A - -5"},
        {CommandKind::Multiply, "7", "C = A * 7"},   {CommandKind::Divide, "2", "C = A / 2"},
    };
    for (const CommandStepCase& c : cases) {
        SCOPED_TRACE(c.what);
        RegisterBank bank;
        bank.A = 0;
        bank.B = 1;
        bank.C = 2;
        bank.values[0] = 6;
        bank.values[1] = 3;
        bank.values[2] = 0xEE;
        FakeControlText texts;
        StepLog log;
        ASSERT_EQ(CommandOutcome::Applied, RunCommand(bank, texts, c.kind, c.parameter, &log));
        ASSERT_EQ(1u, log.steps.size());
        EXPECT_EQ(StepAction::Described, log.steps[0].action);
        EXPECT_STREQ(c.what, log.steps[0].what);
        EXPECT_EQ(c.what, StepText(log.steps[0], RussianStepTexts()));
        EXPECT_EQ(c.what, StepText(log.steps[0], EnglishStepTexts()));
        ASSERT_EQ(1, log.steps[0].count);
        EXPECT_EQ(2, log.steps[0].changes[0].row);
        EXPECT_EQ(0xEEu, log.steps[0].changes[0].before.value);
        EXPECT_EQ(bank.values[2], log.steps[0].changes[0].after.value);
    }
}

TEST(CommitRow, ARefusedOrUnchangingCommandIsNoStep) {
    RegisterBank bank;
    bank.values[0] = 6;
    bank.values[1] = 6;  // C = A AND A gives what C already holds
    bank.C = 1;
    FakeControlText texts;
    StepLog log;
    EXPECT_EQ(CommandOutcome::BadNumber, RunCommand(bank, texts, CommandKind::ShiftLeft, "64", &log));
    EXPECT_EQ(CommandOutcome::ZeroDivisor, RunCommand(bank, texts, CommandKind::Divide, "0", &log));
    EXPECT_EQ(CommandOutcome::Applied, RunCommand(bank, texts, CommandKind::And, "", &log));
    EXPECT_TRUE(log.steps.empty());
}

using RowOperation = void (*)(RegisterBank&, ControlText&, int, StepRecorder*);

struct OperationStepCase {
    RowOperation operation;
    int width;
    uint64_t before;
    uint64_t after;
    const char* what;
    const char* english;
};

void Paste(RegisterBank& bank, ControlText& texts, int row, StepRecorder* steps) {
    PasteIntoRow(bank, texts, row, "0x12", steps);
}
void PasteSigned(RegisterBank& bank, ControlText& texts, int row, StepRecorder* steps) {
    PasteSignedIntoRow(bank, texts, row, "-1", steps);
}
void PutFloat(RegisterBank& bank, ControlText& texts, int row, StepRecorder* steps) {
    PutFloatIntoRow(bank, texts, row, 0x3C00, steps);
}

// Row 2, numbered 2 in the description.
TEST(CommitRow, EachRowMenuItemIsAStepOfItsRow) {
    const OperationStepCase cases[] = {
        {ClearRow, 8, 0x5A, 0, "Строка 2: Очистить", "Row 2: Clear"},
        {FillRow, 8, 0x5A, 0xFF, "Строка 2: Заполнить", "Row 2: Fill"},
        {InvertRow, 8, 0x5A, 0xA5, "Строка 2: Инверсия", "Row 2: Invert"},
        {ReverseRowBytes, 16, 0x1234, 0x3412, "Строка 2: порядок байтов", "Row 2: Byte order"},
        {ReverseRowBits, 8, 0x01, 0x80, "Строка 2: порядок битов", "Row 2: Bit order"},
        {Paste, 8, 0, 0x12, "Строка 2: вставка", "Row 2: Paste"},
        {PasteSigned, 64, 0, ~uint64_t{0}, "Строка 2: вставка", "Row 2: Paste"},
        {PutFloat, 16, 0, 0x3C00, "Строка 2: плавающая точка", "Row 2: Floating point"},
    };
    for (const OperationStepCase& c : cases) {
        SCOPED_TRACE(c.what);
        RegisterBank bank;
        bank.widths[1] = c.width;
        bank.values[1] = c.before;
        FakeControlText texts;
        StepLog log;
        c.operation(bank, texts, 1, &log);
        ASSERT_EQ(1u, log.steps.size());
        EXPECT_EQ(c.what, StepText(log.steps[0], RussianStepTexts()));
        EXPECT_EQ(c.english, StepText(log.steps[0], EnglishStepTexts()));
        EXPECT_EQ(1, log.steps[0].changes[0].row);
        EXPECT_EQ(c.before, log.steps[0].changes[0].before.value);
        EXPECT_EQ(c.after, log.steps[0].changes[0].after.value);
        EXPECT_EQ(c.after, bank.values[1]);
        // Done once more, the operations that land on the same bits change nothing.
        if (c.operation != InvertRow && c.operation != ReverseRowBits && c.operation != ReverseRowBytes) {
            c.operation(bank, texts, 1, &log);
            EXPECT_EQ(1u, log.steps.size());
        }
    }
}

struct TypedCase {
    int source;
    int box;
    const char* text;
    std::optional<StepAction> action;
    const char* what;
    const char* english;
};

TEST(CommitRow, ACommittedTextIsAStepNamedByItsBox) {
    const TypedCase cases[] = {
        {FromHex, HexKey(4), "FF", std::nullopt, "Строка 5: HEX", "Row 5: HEX"},
        {FromDec, DecKey(4), "255", std::nullopt, "Строка 5: DEC", "Row 5: DEC"},
        {FromBin, BinKey(4), "11111111", std::nullopt, "Строка 5: BIN", "Row 5: BIN"},
        {FromDec, DecKey(4), "255", StepAction::Keypad, "Строка 5: клавиатура", "Row 5: Keypad"},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.what);
        RegisterBank bank;
        FakeControlText texts;
        StepLog log;
        texts.texts[c.box] = c.text;
        SyncRow(bank, texts, c.source, 4, &log, c.action);
        ASSERT_EQ(1u, log.steps.size());
        EXPECT_EQ(c.what, StepText(log.steps[0], RussianStepTexts()));
        EXPECT_EQ(c.english, StepText(log.steps[0], EnglishStepTexts()));
        EXPECT_EQ(255u, log.steps[0].changes[0].after.value);
        // The same text committed again is no step.
        texts.texts[c.box] = c.text;
        SyncRow(bank, texts, c.source, 4, &log, c.action);
        EXPECT_EQ(1u, log.steps.size());
    }
}

TEST(CommitRow, ARefusedSignedTextIsNoStep) {
    RegisterBank bank;
    bank.signedDec = true;
    bank.values[0] = 7;
    FakeControlText texts;
    StepLog log;
    texts.texts[DecKey(0)] = "-129";
    EXPECT_FALSE(SyncRow(bank, texts, FromDec, 0, &log));
    EXPECT_TRUE(log.steps.empty());
    EXPECT_EQ("7", texts.texts[DecKey(0)]);
}

}  // namespace
