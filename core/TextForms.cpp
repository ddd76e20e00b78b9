#include "core/TextForms.h"

namespace {

constexpr bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool IsDecDigit(char c) { return c >= '0' && c <= '9'; }

// -1 for a character that is not a hexadecimal digit.
constexpr int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

}  // namespace

std::string TrimWhiteSpace(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsWhiteSpace(text[begin])) ++begin;
  while (end > begin && IsWhiteSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::string FormatBin(uint64_t value, int width) {
  std::string bits;
  bits.reserve(64 + 7);
  for (int bit = 63; bit >= 0; --bit) bits += (ShiftRight64(value, bit) & 1) ? '1' : '0';

  // Formed in 64 bits: 64 - width overflows an int for the most negative widths. A drop of 64
  // or more erases everything.
  const int64_t drop = int64_t{64} - width;
  if (drop > 0) bits.erase(0, static_cast<size_t>(drop));

  // Right to left, so each insertion leaves the positions still to come where they were.
  for (int64_t p = static_cast<int64_t>(bits.size()) - 8; p > 0; p -= 8)
    bits.insert(static_cast<size_t>(p), 1, '\'');
  return bits;
}

// Digits are produced from the right, so they fill the buffer from its end.
std::string FormatHex(uint64_t value) {
  char digits[16];
  char* first = digits + sizeof digits;
  do {
    *--first = kHexDigits[value & 0xF];
    value = ShiftRight64(value, 4);
  } while (value != 0);
  return std::string(first, digits + sizeof digits);
}

std::string FormatDec(uint64_t value) {
  char digits[20];
  char* first = digits + sizeof digits;
  do {
    *--first = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  return std::string(first, digits + sizeof digits);
}

uint64_t ParseDec(const std::string& trimmed) {
  constexpr uint64_t kMax = ~uint64_t{0};
  size_t i = 0;
  bool negative = false;
  if (i < trimmed.size() && (trimmed[i] == '-' || trimmed[i] == '+')) {
    negative = trimmed[i] == '-';
    ++i;
  }
  uint64_t value = 0;
  for (; i < trimmed.size() && IsDecDigit(trimmed[i]); ++i) {
    const uint64_t digit = static_cast<uint64_t>(trimmed[i] - '0');
    value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
  }
  // Negation modulo 2^64: "-1" is all ones, and "-" before a clamped number gives 1.
  return negative ? uint64_t{0} - value : value;
}

// A character that is not a hexadecimal digit (a space, an "x", a pasted letter past "F") is
// passed over: it is no digit and takes no position, so "0x1F" reads as 0x01F = 31 and
// "DEAD BEEF" as 0xDEADBEEF. The sum wraps modulo 2^64, so only the last sixteen digits count.
uint64_t ParseHex(const std::string& trimmed) {
  uint64_t value = 0;
  for (char c : trimmed) {
    const int digit = HexDigitValue(c);
    if (digit >= 0) value = ShiftLeft64(value, 4) | static_cast<uint64_t>(digit);
  }
  return value;
}

// Every character but the apostrophe takes one bit position, counted from the right; only
// "1" sets its bit, so a stray letter or space reads as a 0 digit.
uint64_t ParseBin(const std::string& trimmed) {
  uint64_t value = 0;
  int bit = 0;
  for (auto it = trimmed.rbegin(); it != trimmed.rend() && bit < 64; ++it) {
    if (*it == '\'') continue;
    if (*it == '1') value |= ShiftLeft64(1, bit);
    ++bit;
  }
  return value;
}
