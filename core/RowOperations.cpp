#include "core/RowOperations.h"

#include "core/TextForms.h"

namespace {

bool IsRow(int row) {
    return row >= 0 && row < kRowCount;
}

}  // namespace

void ClearRow(RegisterBank& bank, ControlText& texts, int row) {
    if (!IsRow(row)) return;
    bank.values[row] = 0;
    SyncRow(bank, texts, FromValue, row);
}

// Bits that stood above the width before are cleared as well: the row ends exactly full.
void FillRow(RegisterBank& bank, ControlText& texts, int row) {
    if (!IsRow(row)) return;
    bank.values[row] = WidthMask(bank.widths[row]);
    SyncRow(bank, texts, FromValue, row);
}

// Only the low width bits flip; bits above the width stay, so inverting twice restores.
void InvertRow(RegisterBank& bank, ControlText& texts, int row) {
    if (!IsRow(row)) return;
    bank.values[row] ^= WidthMask(bank.widths[row]);
    SyncRow(bank, texts, FromValue, row);
}
