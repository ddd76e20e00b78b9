// ParseBin against a reference that first lists the bit positions (every character but the
// apostrophe is one) and then reads the last 64 of them from the left.
#include <vector>

#include "core/TextForms.h"
#include "fuzz/FuzzCheck.h"

namespace {

uint64_t Reference(const std::string& text) {
    std::vector<char> positions;
    for (char c : text) {
        if (c != '\'') positions.push_back(c);
    }
    const size_t first = positions.size() > 64 ? positions.size() - 64 : 0;
    uint64_t value = 0;
    for (size_t i = first; i < positions.size(); ++i) value = (value << 1) | (positions[i] == '1');
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const uint64_t got = ParseBin(text);
    const uint64_t want = Reference(text);
    FUZZ_CHECK(got == want, "text \"%s\": got %llX, want %llX", fuzz::Printable(text).c_str(),
               static_cast<unsigned long long>(got), static_cast<unsigned long long>(want));
    return 0;
}
