#include "core/Commands.h"

#include <climits>

#include "core/NumberSign.h"
#include "core/RowCommit.h"
#include "core/TextBuffers.h"
#include "core/TextForms.h"

namespace {

bool IsRow(int row) {
    return row >= 0 && row < kRowCount;
}

bool IsBitCount(int32_t n) {
    return n >= 1 && n <= 63;
}

// "C = A << 3", "C = A AND B", "C = A + -5": the command as its button and its number show it.
std::string CommandStepText(CommandKind kind, int32_t number) {
    const std::string n = std::to_string(number);
    switch (kind) {
    case CommandKind::ShiftLeft: return "C = A << " + n;
    case CommandKind::ShiftRight: return "C = A >> " + n;
    case CommandKind::And: return "C = A AND B";
    case CommandKind::Or: return "C = A OR B";
    case CommandKind::Xor: return "C = A XOR B";
    case CommandKind::CopyBits: return "C = A Copy " + n;
    case CommandKind::Add: return "C = A + " + n;
    case CommandKind::Subtract: return "C = A - " + n;
    case CommandKind::Multiply: return "C = A * " + n;
    case CommandKind::Divide: return "C = A / " + n;
    }
    return "C";
}

}  // namespace

int32_t TextToInt(const std::string& text) {
    const std::string_view trimmed = TrimmedView(text);
    const NumberSign sign = LeadingSign(trimmed);
    const bool negative = sign.negative;
    size_t i = sign.length;
    // The magnitude stops growing just past the 32-bit range; the rest only needs the clamp.
    constexpr int64_t kLimit = int64_t{INT32_MAX} + 1;
    int64_t magnitude = 0;
    for (; i < trimmed.size() && trimmed[i] >= '0' && trimmed[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (trimmed[i] - '0');
        if (magnitude > kLimit) magnitude = kLimit;
    }
    if (negative) return static_cast<int32_t>(-magnitude);  // -2^31 at the most
    return magnitude > INT32_MAX ? INT32_MAX : static_cast<int32_t>(magnitude);
}

CommandOutcome RunCommand(RegisterBank& bank, ControlText& texts, CommandKind kind, const std::string& parameterText,
                          StepRecorder* steps) {
    if (!IsRow(bank.A) || !IsRow(bank.B) || !IsRow(bank.C)) return CommandOutcome::BadNumber;

    // Both operands are read before C is written, so C may be A or B.
    const uint64_t a = bank.values[bank.A];
    const uint64_t b = bank.values[bank.B];
    uint64_t result = 0;
    int32_t number = 0;  // the count or constant read, for the step's description

    switch (kind) {
    case CommandKind::ShiftLeft:
    case CommandKind::ShiftRight:
    case CommandKind::CopyBits: {
        const int32_t n = TextToInt(parameterText);
        if (!IsBitCount(n)) return CommandOutcome::BadNumber;
        number = n;
        result = kind == CommandKind::ShiftLeft    ? ShiftLeft64(a, n)
                 : kind == CommandKind::ShiftRight ? ShiftRight64(a, n)
                                                   : a & WidthMask(n);
        break;
    }
    case CommandKind::And: result = a & b; break;
    case CommandKind::Or: result = a | b; break;
    case CommandKind::Xor: result = a ^ b; break;
    case CommandKind::Add:
    case CommandKind::Subtract:
    case CommandKind::Multiply:
    case CommandKind::Divide: {
        // Sign extension: a negative constant acts as 2^64 + k, so "+" by it subtracts and "/"
        // by it divides by at least 2^63.
        number = TextToInt(parameterText);
        const uint64_t k = static_cast<uint64_t>(static_cast<int64_t>(number));
        if (kind == CommandKind::Divide && k == 0) return CommandOutcome::ZeroDivisor;
        result = kind == CommandKind::Add        ? a + k
                 : kind == CommandKind::Subtract ? a - k
                 : kind == CommandKind::Multiply ? a * k
                                                 : a / k;
        break;
    }
    default: return CommandOutcome::BadNumber;
    }

    bank.scratch = result;
    // ">>" is stored uncut: C may then hold bits above its width, which only its HEX and DEC
    // forms show.
    if (kind != CommandKind::ShiftRight) bank.scratch &= WidthMask(bank.widths[bank.C]);
    const Register next = {bank.widths[bank.C], bank.scratch};
    const bool changes = next.value != bank.values[bank.C];
    CommitRow(bank, texts, bank.C, next, steps, StepAction::Described,
              steps && changes ? CommandStepText(kind, number).c_str() : "");
    return CommandOutcome::Applied;
}
