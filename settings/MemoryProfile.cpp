#include "settings/MemoryProfile.h"

#include <cstddef>
#include <utility>

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr char kLineEnd[] = "\r\n";

// Each line keeps its own line end, so that lines we do not touch come out byte for byte. A lone
// CR ends a line as well, as it does for the system's profile reader.
std::vector<std::string> SplitKeepingEnds(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            end = text.size();
        } else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
            end += 2;
        } else {
            end += 1;
        }
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

std::string LineEndOf(const std::string& line) {
    if (line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0) return "\r\n";
    if (!line.empty() && (line.back() == '\n' || line.back() == '\r')) return line.substr(line.size() - 1);
    return "";
}

std::string WithoutLineEnd(const std::string& line) {
    return line.substr(0, line.size() - LineEndOf(line).size());
}

// A UTF-8 byte-order mark before the first line is no part of it (an editor's "UTF-8 with BOM").
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

std::string BodyOf(const std::vector<std::string>& lines, std::size_t i) {
    std::string body = WithoutLineEnd(lines[i]);
    if (i == 0 && body.compare(0, 3, kByteOrderMark) == 0) body.erase(0, 3);
    return body;
}

std::string Trimmed(const std::string& s) {
    const char* blanks = " \t\r";
    std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return i == a.size() && b[i] == '\0';
}

bool IsSectionLine(const std::string& body, std::string* name) {
    std::string t = Trimmed(body);
    if (t.empty() || t[0] != '[') return false;
    // The name runs to the last ']' of the line; a line without one is no section header.
    std::size_t close = t.rfind(']');
    if (close == std::string::npos) return false;
    *name = Trimmed(t.substr(1, close - 1));
    return true;
}

bool IsKeyLine(const std::string& body, std::string* key, std::string* value) {
    std::size_t equals = body.find('=');
    if (equals == std::string::npos) return false;
    *key = Trimmed(body.substr(0, equals));
    *value = Trimmed(body.substr(equals + 1));
    return !key->empty();
}

struct Location {
    std::size_t section = kNone;      // header line of the first section of that name
    std::size_t lastContent = kNone;  // last non-blank line of that section
    std::size_t key = kNone;          // first line of the key within it
    std::string keyName;              // as spelt in the file
    std::string value;
};

Location Locate(const std::vector<std::string>& lines, const char* section, const char* key) {
    Location at;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string body = BodyOf(lines, i);
        std::string name, value;
        if (IsSectionLine(body, &name)) {
            if (at.section != kNone) break;
            if (SameName(name, section)) at.section = at.lastContent = i;
            continue;
        }
        if (at.section == kNone) continue;
        if (!Trimmed(body).empty()) at.lastContent = i;
        if (at.key == kNone && IsKeyLine(body, &name, &value) && SameName(name, key)) {
            at.key = i;
            at.keyName = name;
            at.value = value;
        }
    }
    return at;
}

// As the system's profile reader: one optional sign, then a number in the base its prefix names
// ("0x" 16, "0o" 8, "0b" 2, lower case only; decimal otherwise), up to the first character that is
// no digit of that base. Overlong numbers wrap around modulo 2^32.
int LeadingInt(const std::string& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
    unsigned int base = 10;
    if (i + 1 < value.size() && value[i] == '0') {
        const char prefix = value[i + 1];
        base = prefix == 'x' ? 16 : prefix == 'o' ? 8 : prefix == 'b' ? 2 : 10;
        if (base != 10) i += 2;
    }
    unsigned int magnitude = 0;
    for (; i < value.size(); ++i) {
        const char c = value[i];
        unsigned int digit = c >= '0' && c <= '9'   ? static_cast<unsigned int>(c - '0')
                             : c >= 'a' && c <= 'f' ? static_cast<unsigned int>(c - 'a' + 10)
                             : c >= 'A' && c <= 'F' ? static_cast<unsigned int>(c - 'A' + 10)
                                                    : 99u;
        if (digit >= base) break;
        magnitude = magnitude * base + digit;
    }
    if (negative) magnitude = 0u - magnitude;
    return static_cast<int>(magnitude);
}

void EnsureEndsLine(std::string* line) {
    if (LineEndOf(*line).empty()) *line += kLineEnd;
}

}  // namespace

MemoryProfile::MemoryProfile(std::string text) : m_text(std::move(text)) {}

int MemoryProfile::GetInt(const char* section, const char* key, int defaultValue) {
    Location at = Locate(SplitKeepingEnds(m_text), section, key);
    if (at.key == kNone || at.value.empty()) return defaultValue;
    return LeadingInt(at.value);
}

std::string MemoryProfile::GetString(const char* section, const char* key) {
    return Locate(SplitKeepingEnds(m_text), section, key).value;
}

void MemoryProfile::WriteString(const char* section, const char* key, const char* value) {
    if (m_failWrites) return;
    std::vector<std::string> lines = SplitKeepingEnds(m_text);
    Location at = Locate(lines, section, key);
    if (at.key != kNone) {
        std::string end = LineEndOf(lines[at.key]);
        lines[at.key] = at.keyName + "=" + value + end;
    } else if (at.section != kNone) {
        EnsureEndsLine(&lines[at.lastContent]);
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at.lastContent) + 1,
                     std::string(key) + "=" + value + kLineEnd);
    } else {
        if (!lines.empty()) EnsureEndsLine(&lines.back());
        lines.push_back("[" + std::string(section) + "]" + kLineEnd);
        lines.push_back(std::string(key) + "=" + value + kLineEnd);
    }
    m_text.clear();
    for (const std::string& line : lines) m_text += line;
}

std::vector<std::string> MemoryProfile::Lines() const {
    std::vector<std::string> bodies;
    const std::vector<std::string> lines = SplitKeepingEnds(m_text);
    for (std::size_t i = 0; i < lines.size(); ++i) bodies.push_back(BodyOf(lines, i));
    return bodies;
}
