// binary32: every bit pattern's shortest and exact texts read back as the same bits (NaNs as a
// NaN of their sign); the rest of the input, as a typed text, is taken or refused as glibc's
// strtof, a correctly rounding reader of its own, takes it, and read as the same bits.
#include "fuzz/FloatTextCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint64_t bits = input.Take(4);
    fuzz::CheckRoundTrip(bits, 32);
    fuzz::CheckAgainstReference<float>(input.Rest(), 32, [](const char* s, char** end) { return std::strtof(s, end); });
    return 0;
}
