// Comparing whole banks, so a test can show that an operation changed nothing else.
#pragma once

#include <ostream>

#include "core/RegisterBank.h"

inline bool operator==(const RegisterBank& x, const RegisterBank& y) {
    if (x.A != y.A || x.B != y.B || x.C != y.C || x.scratch != y.scratch || x.menuRow != y.menuRow ||
        x.signedDec != y.signedDec)
        return false;
    for (int r = 0; r < kRowCount; ++r)
        if (x.widths[r] != y.widths[r] || x.values[r] != y.values[r]) return false;
    return true;
}

inline std::ostream& operator<<(std::ostream& os, const RegisterBank& bank) {
    os << "{A=" << bank.A << " B=" << bank.B << " C=" << bank.C << " scratch=" << bank.scratch
       << " menuRow=" << bank.menuRow << " signedDec=" << bank.signedDec << " rows:";
    for (int r = 0; r < kRowCount; ++r) os << " " << bank.widths[r] << "/" << bank.values[r];
    return os << "}";
}
