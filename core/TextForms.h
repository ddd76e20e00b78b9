// The three text forms of a register (binary, HEX, DEC), their readers, and SyncRow, through
// which every register change reaches its row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/ControlText.h"
#include "core/RegisterBank.h"
#include "core/StepAction.h"

class StepRecorder;

// Where SyncRow takes a row's value from. The numbers travel as lParam of UM_ROW_EDITED.
enum RowSource : int { FromDec = 0, FromHex = 1, FromBin = 2, FromValue = 3 };

// Removes space, \t, \n, \v, \f and \r from both ends. Bytes >= 0x80 (such as 0xA0, a
// no-break space in Windows-1251) are never white space.
std::string TrimWhiteSpace(const std::string& text);

// The low width bits, most significant first, an apostrophe before every group of eight
// counted from the right. Any width is accepted: <= 0 gives "", > 64 gives all 64 bits.
std::string FormatBin(uint64_t value, int width);
// All 64 bits, upper-case, no prefix, no leading zeros.
std::string FormatHex(uint64_t value);
// All 64 bits, unsigned.
std::string FormatDec(uint64_t value);

// Every text reads as some number; none of the three reports an error. ParseDec takes the minus
// sign U+2212 (UTF-8) for "-" (core/NumberSign.h).
uint64_t ParseDec(const std::string& trimmed);
uint64_t ParseHex(const std::string& trimmed);
uint64_t ParseBin(const std::string& trimmed);

// Reads the row's value from `source`, stores it whole and rewrites the row's BIN caption,
// HEX and DEC texts. A source other than 0..3, or a row outside 0..4, does nothing at all.
// While the bank's DEC boxes are signed (core/SignedDec.h), the DEC text is written and read as
// a number of the row's width; a DEC text that is none changes no value, the row is rewritten
// from what it holds and the result is false, the only case that gives false. A change of the
// value goes through CommitRow (core/RowCommit.h) and is a step for `steps` of the row's `action`
// (a keypad entry), by default the source's box (HEX, DEC or BIN).
bool SyncRow(RegisterBank& bank, ControlText& texts, int source, int row, StepRecorder* steps = nullptr,
             std::optional<StepAction> action = std::nullopt);
