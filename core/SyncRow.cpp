#include "core/RowControls.h"
#include "core/TextForms.h"

void SyncRow(RegisterBank& bank, ControlText& texts, int source, int row) {
  if (row < 0 || row >= kRowCount) return;
  uint64_t value = 0;
  switch (source) {
    case FromDec:
      value = ParseDec(TrimWhiteSpace(texts.GetText(kDecEditIds[row])));
      break;
    case FromHex:
      value = ParseHex(TrimWhiteSpace(texts.GetText(kHexEditIds[row])));
      break;
    case FromBin:
      value = ParseBin(TrimWhiteSpace(texts.GetText(kBinButtonIds[row])));
      break;
    case FromValue:
      value = bank.values[row];
      break;
    default:
      return;
  }
  // Stored whole: the width limits only the binary form, never the value.
  bank.values[row] = value;
  // All three are rewritten, the source box too, so it shows the canonical form of what it
  // was read as.
  texts.SetText(kBinButtonIds[row], FormatBin(value, bank.widths[row]));
  texts.SetText(kHexEditIds[row], FormatHex(value));
  texts.SetText(kDecEditIds[row], FormatDec(value));
}
