#include <optional>

#include "core/RowCommit.h"
#include "core/SignedDec.h"
#include "core/TextBuffers.h"
#include "core/TextForms.h"

namespace {

// A box's text, trimmed in place in a buffer that keeps its capacity from one commit to the next.
const std::string& TrimmedText(ControlText& texts, RowText form, int row) {
    thread_local std::string text;
    texts.ReadText(form, row, text);
    TrimInPlace(text);
    return text;
}

StepAction SourceAction(int source) {
    return source == FromHex ? StepAction::Hex : source == FromBin ? StepAction::Bin : StepAction::Dec;
}

}  // namespace

bool SyncRow(RegisterBank& bank, ControlText& texts, int source, int row, StepRecorder* steps,
             std::optional<StepAction> action) {
    if (row < 0 || row >= kRowCount) return true;
    uint64_t value = 0;
    bool read = true;
    switch (source) {
    case FromDec:
        if (bank.signedDec) {
            const std::optional<uint64_t> signedValue =
                ReadSignedDec(TrimmedText(texts, RowText::Dec, row), bank.widths[row]);
            // No number of the width: the row is rewritten from what it holds.
            read = signedValue.has_value();
            value = signedValue.value_or(bank.values[row]);
        } else {
            value = ParseDec(TrimmedText(texts, RowText::Dec, row));
        }
        break;
    case FromHex: value = ParseHex(TrimmedText(texts, RowText::Hex, row)); break;
    case FromBin: value = ParseBin(TrimmedText(texts, RowText::Bin, row)); break;
    case FromValue: value = bank.values[row]; break;
    default: return true;
    }
    // Stored whole: the width limits only the binary form, never the value. All three texts are
    // rewritten, the source box too, so it shows the canonical form of what it was read as.
    CommitRow(bank, texts, row, {bank.widths[row], value}, steps, action.value_or(SourceAction(source)));
    return read;
}
