// ReadCodeLiteral against a reference that works the other way round: the suffix is taken off
// the end first, the digits are checked as a whole and summed in 128 bits.
#include <optional>

#include "core/CodeLiteral.h"
#include "fuzz/FuzzCheck.h"

namespace {

const char* const kSuffixes[] = {"ull", "uLL", "Ull", "ULL", "llu", "llU", "LLu", "LLU", "ul", "uL", "Ul",
                                 "UL",  "lu",  "lU",  "Lu",  "LU",  "ll",  "LL",  "u",   "U",  "l",  "L"};

int Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

std::optional<uint64_t> Reference(const std::string& text) {
    std::string s = fuzz::ReferenceTrim(text);
    unsigned base = 10;
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.erase(0, 2);
    } else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'b' || s[1] == 'B')) {
        base = 2;
        s.erase(0, 2);
    }
    // At most one suffix. None of its letters is a digit of any base, so the longest one that ends
    // the text is the one.
    for (const char* suffix : kSuffixes) {
        const std::string sfx(suffix);
        if (s.size() >= sfx.size() && s.compare(s.size() - sfx.size(), sfx.size(), sfx) == 0) {
            s.erase(s.size() - sfx.size());
            break;
        }
    }
    if (s.empty()) return std::nullopt;
    unsigned __int128 value = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\'' || s[i] == '_') {
            const bool between = i > 0 && i + 1 < s.size() && static_cast<unsigned>(Digit(s[i - 1])) < base &&
                                 static_cast<unsigned>(Digit(s[i + 1])) < base;
            if (!between) return std::nullopt;
            continue;
        }
        const unsigned d = static_cast<unsigned>(Digit(s[i]));
        if (d >= base) return std::nullopt;
        value = value * base + d;
        if (value > ~uint64_t{0}) return std::nullopt;
    }
    return static_cast<uint64_t>(value);
}

std::string Show(const std::optional<uint64_t>& v) {
    return v ? std::to_string(*v) : std::string("rejected");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<uint64_t> got = ReadCodeLiteral(text);
    const std::optional<uint64_t> want = Reference(text);
    FUZZ_CHECK(got == want, "text \"%s\": got %s, want %s", fuzz::Printable(text).c_str(), Show(got).c_str(),
               Show(want).c_str());
    // What is copied reads back as what was copied.
    if (got) {
        for (LiteralBase base : {LiteralBase::Hex, LiteralBase::Dec, LiteralBase::Bin}) {
            const std::string literal = FormatCodeLiteral(*got, 64, base);
            FUZZ_CHECK(ReadCodeLiteral(literal) == got, "literal \"%s\" of %llu does not read back", literal.c_str(),
                       static_cast<unsigned long long>(*got));
        }
    }
    return 0;
}
