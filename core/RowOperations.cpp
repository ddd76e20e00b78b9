#include "core/RowOperations.h"

#include <optional>

#include "core/BitOrder.h"
#include "core/CodeLiteral.h"
#include "core/FloatForms.h"
#include "core/RowCommit.h"
#include "core/SignedDec.h"

namespace {

bool IsRow(int row) {
    return row >= 0 && row < kRowCount;
}

// The row keeps its width.
void CommitValue(RegisterBank& bank, ControlText& texts, int row, uint64_t value, StepRecorder* steps,
                 StepAction action) {
    CommitRow(bank, texts, row, {bank.widths[row], value}, steps, action);
}

// A pasted text's new bits, none when the text was refused.
bool CommitPasted(RegisterBank& bank, ControlText& texts, int row, std::optional<uint64_t> value, StepRecorder* steps) {
    if (!value) return false;
    CommitValue(bank, texts, row, *value, steps, StepAction::Paste);
    return true;
}

}  // namespace

void ClearRow(RegisterBank& bank, ControlText& texts, int row, StepRecorder* steps) {
    if (!IsRow(row)) return;
    CommitValue(bank, texts, row, 0, steps, StepAction::Clear);
}

// Bits that stood above the width before are cleared as well: the row ends exactly full.
void FillRow(RegisterBank& bank, ControlText& texts, int row, StepRecorder* steps) {
    if (!IsRow(row)) return;
    CommitValue(bank, texts, row, WidthMask(bank.widths[row]), steps, StepAction::Fill);
}

// Only the low width bits flip; bits above the width stay, so inverting twice restores.
void InvertRow(RegisterBank& bank, ControlText& texts, int row, StepRecorder* steps) {
    if (!IsRow(row)) return;
    CommitValue(bank, texts, row, bank.values[row] ^ WidthMask(bank.widths[row]), steps, StepAction::Invert);
}

void ReverseRowBytes(RegisterBank& bank, ControlText& texts, int row, StepRecorder* steps) {
    if (!IsRow(row) || !CanReverseBytes(bank.widths[row])) return;
    CommitValue(bank, texts, row, ReverseBytes(bank.values[row], bank.widths[row]), steps, StepAction::ByteOrder);
}

void ReverseRowBits(RegisterBank& bank, ControlText& texts, int row, StepRecorder* steps) {
    if (!IsRow(row)) return;
    CommitValue(bank, texts, row, ReverseBits(bank.values[row], bank.widths[row]), steps, StepAction::BitOrder);
}

bool PasteIntoRow(RegisterBank& bank, ControlText& texts, int row, std::string_view text, StepRecorder* steps) {
    return IsRow(row) && CommitPasted(bank, texts, row, PastedValue(text, bank.widths[row]), steps);
}

bool PasteSignedIntoRow(RegisterBank& bank, ControlText& texts, int row, std::string_view text, StepRecorder* steps) {
    return IsRow(row) && CommitPasted(bank, texts, row, PastedSignedValue(text, bank.widths[row]), steps);
}

void PutFloatIntoRow(RegisterBank& bank, ControlText& texts, int row, uint64_t bits, StepRecorder* steps) {
    if (!IsRow(row) || !IsFloatWidth(bank.widths[row])) return;
    CommitValue(bank, texts, row, WithFloatBits(bank.values[row], bank.widths[row], bits), steps,
                StepAction::FloatingPoint);
}
