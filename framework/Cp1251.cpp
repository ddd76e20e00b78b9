/*
 * Converts text one character at a time, by arithmetic for ASCII and the А..я run and through one
 * table for the 64 bytes between them. The table is indexed on the way to UTF-16 and searched on
 * the way back, so both directions follow the same data. The overloads end in one loop for each
 * direction, and no state is kept between calls.
 */
#include "framework/Cp1251.h"

namespace {

// Bytes 0x80..0xBF; 0xC0..0xFF are А..я (U+0410..U+044F) and below 0x80 is ASCII.
constexpr char16_t kHigh[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

char ByteOf(char32_t code) {
    if (code < 0x80) return static_cast<char>(code);
    // я, U+044F, is 0x3F past А and so gives 0xFF.
    if (code >= 0x0410 && code <= 0x044F) return static_cast<char>(code - 0x0410 + 0xC0);
    // U+FFFD stands in the table for byte 0x98; without this test it would come back as that
    // unassigned byte instead of '?'.
    if (code != 0xFFFD) {
        for (int i = 0; i < 64; ++i) {
            // The euro sign, U+20AC, is found at index 8 and gives 0x88.
            if (kHigh[i] == code) return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

}  // namespace

wchar_t Cp1251ToWide(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return static_cast<wchar_t>(0x0410 + (byte - 0xC0));
    return static_cast<wchar_t>(kHigh[byte - 0x80]);
}

std::wstring ToUtf16(const char* text) {
    std::wstring out;
    if (!text) return out;
    // Where char is signed, a byte such as 0xC0 is negative; the cast brings it back to 192 before
    // the range tests.
    for (const char* p = text; *p; ++p) out += Cp1251ToWide(static_cast<unsigned char>(*p));
    return out;
}

std::wstring ToUtf16(const CString& text) {
    return ToUtf16(text.GetString());
}

CString FromUtf16(const wchar_t* text, size_t length) {
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        const char32_t unit = static_cast<char32_t>(text[i]);
        const bool highSurrogate = unit >= 0xD800 && unit <= 0xDBFF;
        // Checking i + 1 first keeps the look-ahead inside the text. A surrogate without its
        // partner falls through to ByteOf, which also gives '?'.
        if (highSurrogate && i + 1 < length && static_cast<char32_t>(text[i + 1]) >= 0xDC00 &&
            static_cast<char32_t>(text[i + 1]) <= 0xDFFF) {
            ++i;  // the pair is one character outside 1251
            out += '?';
            continue;
        }
        out += ByteOf(unit);
    }
    return CString(out.c_str(), static_cast<int>(out.size()));
}

CString FromUtf16(const wchar_t* text) {
    if (!text) return CString();
    size_t length = 0;
    while (text[length]) ++length;
    return FromUtf16(text, length);
}

CString FromUtf16(const std::wstring& text) {
    return FromUtf16(text.c_str(), text.size());
}
