// The in-memory profile on arbitrary file bytes. Reads are checked against a reference reader
// written here from the profile functions' rules; a write must read back, leave every other
// setting as it read before, and keep every line it does not own.
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "settings/MemoryProfile.h"

namespace {

// Case-blind matching is met from both sides: "b0" here, "[mAIN]" in the dictionary.
const char* const kSections[] = {"Main", "MainWnd", "Other", ""};
const char* const kKeys[] = {"B0", "b0", "X"};
constexpr int kSectionCount = 4;
constexpr int kKeyCount = 3;
constexpr int kDefault = -77;

// Lines end with CR LF, LF or a lone CR.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(line);
            line.clear();
        } else {
            line += text[i];
        }
    }
    if (!line.empty()) lines.push_back(line);
    if (!lines.empty() && lines[0].compare(0, 3, "\xEF\xBB\xBF") == 0) lines[0].erase(0, 3);
    return lines;
}

std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool SameNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

int Number(const std::string& v) {
    size_t i = 0;
    bool negative = false;
    if (i < v.size() && (v[i] == '+' || v[i] == '-')) negative = v[i++] == '-';
    int base = 10;
    if (v.compare(i, 2, "0x") == 0) base = 16;
    if (v.compare(i, 2, "0o") == 0) base = 8;
    if (v.compare(i, 2, "0b") == 0) base = 2;
    if (base != 10) i += 2;
    const std::string digits = "0123456789abcdef";
    uint32_t n = 0;
    for (; i < v.size(); ++i) {
        char c = v[i];
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c + 32);
        const size_t d = digits.find(c);
        if (d == std::string::npos || static_cast<int>(d) >= base || c == '\0') break;
        n = n * static_cast<uint32_t>(base) + static_cast<uint32_t>(d);
    }
    return static_cast<int>(negative ? 0u - n : n);
}

int ReferenceGetInt(const std::string& text, const std::string& section, const std::string& key) {
    bool inSection = false;
    bool seenSection = false;
    for (const std::string& raw : SplitLines(text)) {
        const std::string line = Trim(raw);
        if (!line.empty() && line[0] == '[' && line.rfind(']') != std::string::npos) {
            if (inSection) return kDefault;  // the first section of the name is the one
            inSection = !seenSection && SameNoCase(Trim(line.substr(1, line.rfind(']') - 1)), section);
            seenSection = seenSection || inSection;
            continue;
        }
        const size_t equals = raw.find('=');
        if (!inSection || equals == std::string::npos) continue;
        const std::string name = Trim(raw.substr(0, equals));
        if (name.empty() || !SameNoCase(name, key)) continue;
        const std::string value = Trim(raw.substr(equals + 1));
        return value.empty() ? kDefault : Number(value);
    }
    return kDefault;
}

// A write replaces one line or adds lines at one place: around that place the lines before and
// after it are all still there, in order.
bool KeepsForeignLines(const std::string& before, const std::string& after) {
    const std::vector<std::string> old = SplitLines(before);
    const std::vector<std::string> now = SplitLines(after);
    const size_t shorter = old.size() < now.size() ? old.size() : now.size();
    size_t prefix = 0;
    while (prefix < shorter && old[prefix] == now[prefix]) ++prefix;
    size_t suffix = 0;
    while (suffix < shorter - prefix && old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix]) {
        ++suffix;
    }
    return old.size() - prefix - suffix <= 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const uint64_t choice = in.Take(2);
    const std::string text = in.Rest();
    MemoryProfile profile(text);

    int before[kSectionCount][kKeyCount];
    for (int s = 0; s < kSectionCount; ++s) {
        for (int k = 0; k < kKeyCount; ++k) {
            before[s][k] = profile.GetInt(kSections[s], kKeys[k], kDefault);
            const int want = ReferenceGetInt(text, kSections[s], kKeys[k]);
            FUZZ_CHECK(before[s][k] == want, "[%s] %s in \"%s\": got %d, want %d", kSections[s], kKeys[k],
                       fuzz::Printable(text).c_str(), before[s][k], want);
        }
    }

    const int ws = static_cast<int>(choice % 3);  // no write into the nameless section
    const int wk = static_cast<int>((choice >> 2) % kKeyCount);
    const int value = static_cast<int>(choice >> 5) - 1000;
    const std::string written = std::to_string(value);
    profile.WriteString(kSections[ws], kKeys[wk], written.c_str());
    const std::string after = profile.Text();

    for (int s = 0; s < kSectionCount; ++s) {
        for (int k = 0; k < kKeyCount; ++k) {
            const bool same = SameNoCase(kSections[s], kSections[ws]) && SameNoCase(kKeys[k], kKeys[wk]);
            const int got = profile.GetInt(kSections[s], kKeys[k], kDefault);
            const int want = same ? value : before[s][k];
            FUZZ_CHECK(got == want, "after %s=%s in [%s] of \"%s\": [%s] %s reads %d, want %d", kKeys[wk],
                       written.c_str(), kSections[ws], fuzz::Printable(text).c_str(), kSections[s], kKeys[k], got,
                       want);
            FUZZ_CHECK(ReferenceGetInt(after, kSections[s], kKeys[k]) == want,
                       "written \"%s\" reads otherwise to the reference", fuzz::Printable(after).c_str());
        }
    }
    FUZZ_CHECK(KeepsForeignLines(text, after), "a write lost lines: \"%s\" became \"%s\"",
               fuzz::Printable(text).c_str(), fuzz::Printable(after).c_str());
    return 0;
}
