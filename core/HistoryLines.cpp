#include "core/HistoryLines.h"

#include <cstdint>

#include "core/TextForms.h"

namespace {

constexpr uint64_t kLargestShortDec = 0xFFFFFFFFu;

std::string ChangedRows(const Step& step) {
    std::string rows;
    for (int i = 0; i < step.count; ++i) {
        if (i > 0) rows += ", ";
        rows += std::to_string(step.changes[i].row + 1);
    }
    return rows;
}

// One row alone needs no row number; several are told apart by theirs.
std::string ChangedValues(const Step& step, Register RowChange::*side) {
    std::string values;
    for (int i = 0; i < step.count; ++i) {
        const RowChange& change = step.changes[i];
        if (i > 0) values += "; ";
        if (step.count > 1) values += std::to_string(change.row + 1) + ": ";
        values += HistoryValueText(change.*side);
    }
    return values;
}

// The words of a row's action; the boxes' names are the same in every language.
const std::string& ActionWords(StepAction action, const StepTexts& texts) {
    static const std::string hex = "HEX", dec = "DEC", bin = "BIN", none;
    switch (action) {
    case StepAction::Clear: return texts.clear;
    case StepAction::Fill: return texts.fill;
    case StepAction::Invert: return texts.invert;
    case StepAction::ByteOrder: return texts.byteOrder;
    case StepAction::BitOrder: return texts.bitOrder;
    case StepAction::Paste: return texts.paste;
    case StepAction::FloatingPoint: return texts.floatingPoint;
    case StepAction::Keypad: return texts.keypad;
    case StepAction::Width: return texts.width;
    case StepAction::Hex: return hex;
    case StepAction::Dec: return dec;
    case StepAction::Bin: return bin;
    case StepAction::Described: break;
    }
    return none;
}

std::string StepNumber(const StepHistory& history, size_t index) {
    const std::string number = std::to_string(history.Dropped() + index + 1);
    if (index + 1 == history.Applied()) return kCurrentStepMark + number;
    if (index >= history.Applied()) return "(" + number + ")";
    return number;
}

}  // namespace

std::string HistoryValueText(const Register& reg) {
    std::string hex = FormatHex(reg.value);
    const size_t digits = static_cast<size_t>(reg.width > 0 ? (reg.width + 3) / 4 : 1);
    if (hex.size() < digits) hex.insert(0, digits - hex.size(), '0');
    std::string text = "0x" + hex;
    if (reg.value <= kLargestShortDec) text += " (" + FormatDec(reg.value) + ")";
    return text;
}

std::string StepText(const Step& step, const StepTexts& texts) {
    // A row's step has its row's change alone; a step without one has nothing to name.
    if (step.action == StepAction::Described || step.count < 1) return step.what;
    const RowChange& change = step.changes[0];
    std::string text = texts.row + " " + std::to_string(change.row + 1) + ": " + ActionWords(step.action, texts);
    if (step.action == StepAction::Width) text += " " + std::to_string(change.after.width);
    return text;
}

std::string HistoryCell(const StepHistory& history, size_t index, int column, const StepTexts& texts) {
    if (index >= history.Size()) return {};
    const Step& step = history.At(index);
    switch (column) {
    case kHistoryNumberColumn: return StepNumber(history, index);
    case kHistoryWhatColumn: return StepText(step, texts);
    case kHistoryRowsColumn: return ChangedRows(step);
    case kHistoryBeforeColumn: return ChangedValues(step, &RowChange::before);
    case kHistoryAfterColumn: return ChangedValues(step, &RowChange::after);
    default: return {};
    }
}

std::string HistoryLineText(const StepHistory& history, size_t index, const StepTexts& texts) {
    std::string line;
    for (int column = 0; column < kHistoryColumnCount; ++column) {
        if (column > 0) line += '\t';
        line += HistoryCell(history, index, column, texts);
    }
    return line;
}
