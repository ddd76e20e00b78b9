#include "core/RowCommit.h"

#include <charconv>

#include "core/SignedDec.h"
#include "core/TextBuffers.h"
#include "core/TextForms.h"

namespace {

bool IsRow(int row) {
    return row >= 0 && row < kRowCount;
}

// The three forms are built in these buffers, which keep their capacity from one row commit to
// the next, so a commit allocates nothing itself. A control copies the text it is given, so a
// buffer is free again once SetText returns.
struct RowTextBuffers {
    std::string bin, hex, dec;
    RowTextBuffers() {
        bin.reserve(kBinTextMax);
        hex.reserve(kHexTextMax);
        dec.reserve(kDecTextMax);
    }
};

// The buffer is given the form's length (the same as last time, as a rule, which costs nothing)
// and the digits are written straight into it.
char* Resized(std::string& buffer, std::size_t length) {
    if (buffer.size() != length) buffer.resize(length);
    return &buffer[0];
}

void FormatRowDec(const RegisterBank& bank, int row, std::string& out) {
    const uint64_t value = bank.values[row];
    if (bank.signedDec) {
        char dec[kSignedDecTextMax];
        out.assign(dec, FormatSignedDecInto(dec, value, bank.widths[row]));
    } else {
        FormatDecInto(Resized(out, DecTextLength(value)), value);
    }
}

}  // namespace

void WriteRowTexts(const RegisterBank& bank, ControlText& texts, int row, bool withWidth) {
    if (!IsRow(row)) return;
    thread_local RowTextBuffers buffers;
    const uint64_t value = bank.values[row];
    const int width = bank.widths[row];
    if (withWidth) texts.SetText(RowText::Width, row, std::to_string(width));
    FormatBinInto(Resized(buffers.bin, BinTextLength(width)), value, width);
    texts.SetText(RowText::Bin, row, buffers.bin);
    FormatHexInto(Resized(buffers.hex, HexTextLength(value)), value);
    texts.SetText(RowText::Hex, row, buffers.hex);
    FormatRowDec(bank, row, buffers.dec);
    texts.SetText(RowText::Dec, row, buffers.dec);
}

void WriteRowDecText(const RegisterBank& bank, ControlText& texts, int row) {
    if (!IsRow(row)) return;
    std::string dec;
    FormatRowDec(bank, row, dec);
    texts.SetText(RowText::Dec, row, dec);
}

// The texts are rewritten even when nothing changed, so that a committed box shows the canonical
// form of what it was read as.
bool CommitRow(RegisterBank& bank, ControlText& texts, int row, Register next, StepRecorder* steps, StepAction action,
               const char* text) {
    if (!IsRow(row)) return false;
    const Register before = bank.Row(row);
    bank.widths[row] = next.width;
    bank.values[row] = next.value;
    const bool changed = before.width != next.width || before.value != next.value;
    WriteRowTexts(bank, texts, row, before.width != next.width);
    if (changed && steps) {
        Step step;
        if (action == StepAction::Described) step.SetWhat(text);
        step.action = action;
        step.changes[step.count++] = {row, before, next};
        steps->RecordStep(step);
    }
    return changed;
}
