// Register, RegisterBank: the five numbers the calculator works on.
// ShiftLeft64, ShiftRight64, WidthMask: the one shift rule and the width mask built on it.
#pragma once

#include <cstdint>

constexpr int kRowCount = 5;

// One row's pair. The value may hold bits above the width: typed HEX/DEC texts and ">>"
// store it whole.
struct Register {
    int width;
    uint64_t value;
};

struct RegisterBank {
    int A = 0, B = 0, C = 0;  // rows of the first operand, the second operand and the result
    int widths[kRowCount] = {8, 8, 8, 8, 8};
    uint64_t values[kRowCount] = {};
    uint64_t scratch = 0;  // a command's result before it is copied into C
    int menuRow = 0;       // row whose popup menu was opened last
    // The DEC boxes show and read the low width bits as a two's complement number of the width
    // (core/SignedDec.h); off, they show all 64 bits unsigned.
    bool signedDec = false;

    Register Row(int r) const { return {widths[r], values[r]}; }
};

// A shift by 64 or more positions gives 0 everywhere in the program. The language leaves such
// shifts (and negative ones) undefined, so no shift is written without these two; a negative
// count shifts by nothing.
constexpr uint64_t ShiftLeft64(uint64_t v, int n) {
    return n >= 64 ? 0 : n <= 0 ? v : v << n;
}

constexpr uint64_t ShiftRight64(uint64_t v, int n) {
    return n >= 64 ? 0 : n <= 0 ? v : v >> n;
}

// The w low bits set. Widths outside 2..64 still give a mask: 0 for w <= 0, all bits for
// w >= 64. The difference is formed in 64 bits so that no int width can overflow it.
constexpr uint64_t WidthMask(int w) {
    const int64_t drop = int64_t{64} - w;
    return drop >= 64 ? 0 : ShiftRight64(~uint64_t{0}, static_cast<int>(drop));
}
