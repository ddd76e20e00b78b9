// HistoryCell, HistoryLineText: what the history window shows of each step, one line a step and
// one text a column, built from the step list and the words of the language shown (the window asks
// only for the lines it shows).
#pragma once

#include <cstddef>
#include <string>

#include "core/StepHistory.h"

enum HistoryColumn : int {
    kHistoryNumberColumn,  // the step's number since the start; the current state and undone steps marked
    kHistoryWhatColumn,    // what the step was: "C = A + 1", "Строка 2: Инверсия" (StepText)
    kHistoryRowsColumn,    // the rows it changed, numbered from 1: "3", "1, 3"
    kHistoryBeforeColumn,  // their values before it, as HEX at their widths (DEC too where it fits)
    kHistoryAfterColumn,   // and after it
    kHistoryColumnCount
};

// The state line's mark and the undone lines' form of the number column: a screen reader reads the
// first column as the line's name, so the marks are texts, not only colours.
inline constexpr char kCurrentStepMark[] = "\xBB ";  // "» "

// The words of the steps' descriptions in one language, Windows-1251, as the window loads them from
// the string tables: the core holds no language of its own. A row's step reads "<row> 2: <action>"
// ("Строка 2: Инверсия", "Row 2: Invert"), a width step's action "<width> 16"; a committed box is
// named by the box ("Строка 1: HEX") and a command by its own text ("C = A + 1") in every language.
struct StepTexts {
    std::string row;  // "Строка"
    std::string clear, fill, invert, byteOrder, bitOrder, paste, floatingPoint, keypad;
    std::string width;  // "ширина"
};

// What the step was, in the language of `texts`; rows numbered from 1 as the window numbers them.
std::string StepText(const Step& step, const StepTexts& texts);

// A row's value as the history shows it: "0x" and the HEX digits of its width (more when it holds
// bits above its width), then its unsigned DEC in brackets when that is at most ten digits long
// (below 2^32): "0x0F (15)", "0x00000000FFFFFFFF (4294967295)", "0xFFFFFFFFFFFFFFFF".
std::string HistoryValueText(const Register& reg);

// The text of one cell of line `index` (oldest first) of the history; "" outside the list.
std::string HistoryCell(const StepHistory& history, size_t index, int column, const StepTexts& texts);

// The whole line for the clipboard: its cells apart by tabs.
std::string HistoryLineText(const StepHistory& history, size_t index, const StepTexts& texts);
