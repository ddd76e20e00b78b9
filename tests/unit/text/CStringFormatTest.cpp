/*
 * Checks printf-style formatting into a CString, including the I64 length prefix of the Microsoft
 * runtime, by comparing the text with literals.
 */
#include <cstdint>
#include <gtest/gtest.h>

#include "framework/CString.h"

namespace {

// Takes the value as unsigned long long so that the argument's width matches the I64 formats it is
// used with.
CString Formatted(const char* format, unsigned long long value) {
    CString s;
    s.Format(format, value);
    return s;
}

TEST(CStringFormat, IntegerForms) {
    CString s;
    s.Format("%d|%d|%u|%x|%X", -5, 2147483647, 4294967295u, 0xabcdefu, 0xabcdefu);
    EXPECT_STREQ("-5|2147483647|4294967295|abcdef|ABCDEF", s);
}

TEST(CStringFormat, TextForms) {
    CString s;
    s.Format("[%s][%c][%s]%%", "Ошибка!", 'Z', "");
    EXPECT_STREQ("[Ошибка!][Z][]%", s);
}

TEST(CStringFormat, SixtyFourBitForms) {
    struct Case {
        const char* format;
        unsigned long long value;
        const char* expected;
    };
    const Case cases[] = {
        {"%I64u", 18446744073709551615ull, "18446744073709551615"},
        {"%I64u", 0, "0"},
        {"%I64u", 4294967296ull, "4294967296"},
        {"%I64X", 18446744073709551615ull, "FFFFFFFFFFFFFFFF"},
        {"%I64X", 0x12C, "12C"},
        {"%I64X", 0x8000000000000000ull, "8000000000000000"},
        {"%I64x", 0xDEADBEEF00ull, "deadbeef00"},
        {"<%I64u>", 300, "<300>"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.expected, Formatted(c.format, c.value)) << c.format << " of " << c.value;
    }
}

TEST(CStringFormat, SixtyFourBitArgumentDoesNotShiftTheNext) {
    CString s;
    // The first value is 2 to the power 40. If the formatter took fewer than eight bytes for it,
    // the following %d and %s would read the wrong arguments.
    s.Format("%I64u %d %s", static_cast<unsigned long long>(1) << 40, 7, "x");
    EXPECT_STREQ("1099511627776 7 x", s);
}

TEST(CStringFormat, ReplacesEarlierText) {
    CString s("old text that is long");
    s.Format("%u", 8u);
    EXPECT_STREQ("8", s);
    // The length must follow the new text, not the longer one it replaced.
    EXPECT_EQ(1, s.GetLength());
    s.Format("%s", "");
    EXPECT_TRUE(s.IsEmpty());
}

}  // namespace
