// CommitRow: the one way a row of the registers gets new bits, and where its change becomes a step.
// StepRecorder: what keeps the steps (the main window's history; nothing in most tests).
// WriteRowTexts, WriteRowDecText: a row's texts written from what the bank holds.
#pragma once

#include <string>

#include "core/ControlText.h"
#include "core/RegisterBank.h"
#include "core/StepHistory.h"

class StepRecorder {
public:
    virtual ~StepRecorder() = default;
    virtual void RecordStep(const Step& step) = 0;
};

// Stores the row's new width and value, rewrites its texts (BIN, HEX and DEC; the width button's
// too when the width changed) and, when the row now differs from before, hands the change to
// `steps` as one step of `action` (a Described one with its `text`). True when the row changed.
// A row outside 0..4 does nothing.
bool CommitRow(RegisterBank& bank, ControlText& texts, int row, Register next, StepRecorder* steps, StepAction action,
               const char* text = "");

// BIN, HEX and DEC as the row holds them (DEC signed while the bank's DEC boxes are); the width
// button too when `withWidth`. A row outside 0..4 does nothing.
void WriteRowTexts(const RegisterBank& bank, ControlText& texts, int row, bool withWidth = false);
// The DEC box alone (a row outside 0..4 does nothing).
void WriteRowDecText(const RegisterBank& bank, ControlText& texts, int row);
