// ReadCodeLiteral against a reference that works the other way round: the white space decoded
// from UTF-8 as characters, the suffix taken off the end first, the digits checked as a whole and
// summed in 128 bits.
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

// The code point of the well-formed, shortest UTF-8 sequence of at most three bytes that starts at `at`
// (its length in `length`), or -1.
long DecodeAt(const std::string& s, size_t at, size_t* length) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    size_t n = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
    if (n == 0 || at + n > s.size()) return -1;
    long cp = n == 1 ? lead : n == 2 ? (lead & 0x1F) : (lead & 0x0F);
    for (size_t i = 1; i < n; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    // An overlong form is not the character.
    if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800)) return -1;
    *length = n;
    return cp;
}

bool IsPasteSpace(long cp) {
    switch (cp) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case 0xA0:
    case 0x2009:
    case 0x200B:
    case 0x202F:
    case 0xFEFF: return true;
    default: return false;
    }
}

// Decoded character by character from the front; from the back by finding where the last
// character starts (no continuation byte).
std::string PasteTrim(const std::string& text) {
    size_t first = 0;
    size_t n = 0;
    while (first < text.size() && IsPasteSpace(DecodeAt(text, first, &n))) first += n;
    size_t last = text.size();
    while (last > first) {
        size_t start = last - 1;
        while (start > first && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        if (!IsPasteSpace(DecodeAt(text, start, &n)) || start + n != last) break;
        last = start;
    }
    return text.substr(first, last - first);
}

std::optional<uint64_t> Reference(const std::string& text) {
    std::string s = PasteTrim(text);
    unsigned base = 10;
    const auto prefix = [&](char lower) {
        return s.size() >= 2 && s[0] == '0' && (s[1] == lower || s[1] == lower - 'a' + 'A');
    };
    if (prefix('x')) {
        base = 16;
        s.erase(0, 2);
    } else if (prefix('b')) {
        base = 2;
        s.erase(0, 2);
    } else if (prefix('o')) {
        base = 8;
        s.erase(0, 2);
    } else if (!s.empty() && s[0] == '0') {
        // C: the 0 that starts an octal literal is a digit of it.
        base = 8;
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
