// ParseHex against a reference built on strtoull: the text's hexadecimal digits (every other
// character is passed over), of which only the last sixteen count.
#include <cstdlib>

#include "core/TextForms.h"
#include "fuzz/FuzzCheck.h"

namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

uint64_t Reference(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (IsHexDigit(c)) digits += c;
    }
    if (digits.size() > 16) digits = digits.substr(digits.size() - 16);
    if (digits.empty()) return 0;
    return std::strtoull(digits.c_str(), nullptr, 16);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const uint64_t got = ParseHex(text);
    const uint64_t want = Reference(text);
    FUZZ_CHECK(got == want, "text \"%s\": got %llX, want %llX", fuzz::Printable(text).c_str(),
               static_cast<unsigned long long>(got), static_cast<unsigned long long>(want));
    char printed[32];
    std::snprintf(printed, sizeof printed, "%llX", static_cast<unsigned long long>(got));
    FUZZ_CHECK(FormatHex(got) == printed, "FormatHex(%llX) gave \"%s\"", static_cast<unsigned long long>(got),
               FormatHex(got).c_str());
    return 0;
}
