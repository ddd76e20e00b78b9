// FormatBin for any value and width: the text has the documented length and grouping, holds
// only binary digits, and ParseBin gives back exactly the low width bits.
#include "core/TextForms.h"
#include "fuzz/FuzzCheck.h"

namespace {

uint64_t ReferenceMask(int64_t width) {
    if (width <= 0) return 0;
    if (width >= 64) return ~uint64_t{0};
    return (uint64_t{1} << width) - 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const uint64_t value = in.Take(8);
    // Mostly the widths a row can have, sometimes any int at all.
    const uint32_t rawWidth = static_cast<uint32_t>(in.Take(4));
    const int width = (rawWidth & 0x80000000u) ? static_cast<int>(rawWidth) : static_cast<int>(rawWidth % 70) - 2;
    const std::string text = FormatBin(value, width);

    const int64_t bits = width <= 0 ? 0 : width >= 64 ? 64 : width;
    const size_t expectedLength = static_cast<size_t>(bits + (bits > 0 ? (bits - 1) / 8 : 0));
    FUZZ_CHECK(text.size() == expectedLength, "width %d: length %zu, want %zu", width, text.size(), expectedLength);
    // An apostrophe exactly before every group of eight counted from the right, never first.
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t fromRight = text.size() - i;  // 1 for the last character
        const bool separator = fromRight % 9 == 0;
        FUZZ_CHECK(separator ? text[i] == '\'' : (text[i] == '0' || text[i] == '1'),
                   "width %d value %llX: \"%s\" at %zu", width, static_cast<unsigned long long>(value), text.c_str(),
                   i);
    }
    const uint64_t back = ParseBin(text);
    const uint64_t want = value & ReferenceMask(width);
    FUZZ_CHECK(back == want, "width %d value %llX: \"%s\" reads back as %llX", width,
               static_cast<unsigned long long>(value), text.c_str(), static_cast<unsigned long long>(back));
    return 0;
}
