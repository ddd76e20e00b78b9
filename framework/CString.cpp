#include "framework/CString.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

CString::CString(const char* text) : m_text(text ? text : "") {}

CString::CString(char ch) : m_text(1, ch) {}

CString::CString(const char* text, int length)
    : m_text(text && length > 0 ? std::string(text, static_cast<size_t>(length)) : std::string()) {}

CString& CString::operator=(const char* text) {
    m_text = text ? text : "";
    return *this;
}

CString& CString::operator=(char ch) {
    m_text.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const CString& other) {
    m_text += other.m_text;
    return *this;
}

CString& CString::operator+=(const char* text) {
    if (text) m_text += text;
    return *this;
}

CString& CString::operator+=(char ch) {
    m_text += ch;
    return *this;
}

namespace {

// "%I64u" is the Microsoft spelling of "%llu"; rewriting it lets one vsnprintf serve natively and
// under MinGW (whose C++ runtime uses its own C99 printf, not msvcrt's).
std::string TranslateFormat(const char* format) {
    std::string out;
    for (const char* p = format; *p; ++p) {
        out += *p;
        if (*p != '%') continue;
        ++p;
        while (*p && std::strchr("-+ #0123456789.", *p)) out += *p++;
        if (std::strncmp(p, "I64", 3) == 0) {
            out += "ll";
            p += 3;
        }
        if (!*p) break;
        out += *p;
    }
    return out;
}

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

void CString::Format(const char* format, ...) {
    const std::string fmt = TranslateFormat(format ? format : "");
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, fmt.c_str(), measure);
    va_end(measure);
    if (length <= 0) {
        m_text.clear();
    } else {
        std::string buffer(static_cast<size_t>(length) + 1, '\0');
        std::vsnprintf(&buffer[0], buffer.size(), fmt.c_str(), args);
        buffer.resize(static_cast<size_t>(length));
        m_text.swap(buffer);
    }
    va_end(args);
}

CString& CString::Trim() {
    TrimRight();
    return TrimLeft();
}

CString& CString::TrimLeft() {
    size_t n = 0;
    while (n < m_text.size() && IsWhite(m_text[n])) ++n;
    m_text.erase(0, n);
    return *this;
}

CString& CString::TrimRight() {
    size_t n = m_text.size();
    while (n > 0 && IsWhite(m_text[n - 1])) --n;
    m_text.resize(n);
    return *this;
}

int CString::Find(char ch, int start) const {
    if (start < 0) start = 0;
    if (static_cast<size_t>(start) >= m_text.size()) return -1;
    const size_t at = m_text.find(ch, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* sub, int start) const {
    if (!sub || !*sub) return -1;
    if (start < 0) start = 0;
    if (static_cast<size_t>(start) >= m_text.size()) return -1;
    const size_t at = m_text.find(sub, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString CString::Left(int count) const {
    if (count <= 0) return CString();
    return CString(m_text.c_str(), count < GetLength() ? count : GetLength());
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    if (first < 0) first = 0;
    if (first >= GetLength() || count <= 0) return CString();
    const int available = GetLength() - first;
    return CString(m_text.c_str() + first, count < available ? count : available);
}

CString CString::Right(int count) const {
    if (count <= 0) return CString();
    if (count >= GetLength()) return *this;
    return CString(m_text.c_str() + (GetLength() - count), count);
}

namespace {

// Capital of a 1251 letter; the pairs outside the two contiguous alphabets are listed one by one.
unsigned char UpperOf(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
    if (c >= 0xE0) return static_cast<unsigned char>(c - 0x20);  // а..я
    static const unsigned char kPairs[][2] = {
        {0x90, 0x80}, {0x83, 0x81}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9D, 0x8D}, {0x9E, 0x8E}, {0x9F, 0x8F}, {0xA2, 0xA1},
        {0xBC, 0xA3}, {0xB4, 0xA5}, {0xB8, 0xA8}, {0xBA, 0xAA}, {0xBF, 0xAF}, {0xB3, 0xB2}, {0xBE, 0xBD},
    };
    for (const auto& pair : kPairs) {
        if (pair[0] == c) return pair[1];
    }
    return c;
}

}  // namespace

CString& CString::MakeUpper() {
    for (char& c : m_text) c = static_cast<char>(UpperOf(static_cast<unsigned char>(c)));
    return *this;
}

CString operator+(const CString& a, const CString& b) {
    CString r(a);
    return r += b;
}

CString operator+(const CString& a, const char* b) {
    CString r(a);
    return r += b;
}

CString operator+(const char* a, const CString& b) {
    CString r(a);
    return r += b;
}

CString operator+(const CString& a, char b) {
    CString r(a);
    return r += b;
}

CString operator+(char a, const CString& b) {
    CString r(a);
    return r += b;
}

bool operator==(const CString& a, const CString& b) {
    return a.GetLength() == b.GetLength() && std::strcmp(a.GetString(), b.GetString()) == 0;
}

bool operator==(const CString& a, const char* b) {
    return std::strcmp(a.GetString(), b ? b : "") == 0;
}

bool operator==(const char* a, const CString& b) {
    return b == a;
}

bool operator!=(const CString& a, const CString& b) {
    return !(a == b);
}

bool operator!=(const CString& a, const char* b) {
    return !(a == b);
}

bool operator!=(const char* a, const CString& b) {
    return !(b == a);
}
