// The text forms written into a caller's buffer and the trim done on a view or in place: what
// SyncRow and RunCommand use so that a row commit or a command allocates nothing of its own.
// FormatBin, FormatHex, FormatDec and TrimWhiteSpace are built on them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Without the white space of every trim (TrimWhiteSpace) at both ends.
std::string_view TrimmedView(std::string_view text);
void TrimInPlace(std::string& text);

constexpr std::size_t kBinTextMax = 64 + 7;  // 64 digits, 7 apostrophes
constexpr std::size_t kHexTextMax = 16;
constexpr std::size_t kDecTextMax = 20;

// The length of each form, known before it is written.
std::size_t BinTextLength(int width);
std::size_t HexTextLength(uint64_t value);
std::size_t DecTextLength(uint64_t value);

// Each writes exactly the length above at `out` and returns it; nothing is terminated.
std::size_t FormatBinInto(char* out, uint64_t value, int width);
std::size_t FormatHexInto(char* out, uint64_t value);
std::size_t FormatDecInto(char* out, uint64_t value);
