// The operations of a row's popup menu on a whole register: clear, fill and invert, the byte and
// bit order, a pasted literal and a new floating-point value. Each goes through CommitRow, so a
// change is a step for `steps` (an action of its row, core/StepAction.h); none changes the width.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/ControlText.h"
#include "core/RegisterBank.h"

class StepRecorder;

void ClearRow(RegisterBank& bank, ControlText& texts, int row, StepRecorder* steps = nullptr);
void FillRow(RegisterBank& bank, ControlText& texts, int row, StepRecorder* steps = nullptr);
void InvertRow(RegisterBank& bank, ControlText& texts, int row, StepRecorder* steps = nullptr);

// On the register of `row` (0..4; others do nothing). A width that CanReverseBytes refuses leaves
// the row and its texts alone.
void ReverseRowBytes(RegisterBank& bank, ControlText& texts, int row, StepRecorder* steps = nullptr);
void ReverseRowBits(RegisterBank& bank, ControlText& texts, int row, StepRecorder* steps = nullptr);

// "Вставить": the literal (PastedValue) cut to the row's width. False, with nothing changed, when
// the text is no literal (or the row is outside 0..4).
bool PasteIntoRow(RegisterBank& bank, ControlText& texts, int row, std::string_view text,
                  StepRecorder* steps = nullptr);
// The same while the DEC boxes are signed (PastedSignedValue).
bool PasteSignedIntoRow(RegisterBank& bank, ControlText& texts, int row, std::string_view text,
                        StepRecorder* steps = nullptr);

// The low width bits of the row's register replaced by `bits` (WithFloatBits). A row outside 0..4
// or a width that IsFloatWidth refuses changes nothing.
void PutFloatIntoRow(RegisterBank& bank, ControlText& texts, int row, uint64_t bits, StepRecorder* steps = nullptr);
