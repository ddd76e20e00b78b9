/*
 * Checks the string class as a holder of single-byte 1251 text: construction, comparison, joining,
 * trimming, searching and cutting. Lengths and positions count bytes, which equal letters in this
 * encoding. The expected values therefore hold only while the literals are compiled to 1251. The
 * cutting functions return new strings, whereas trimming, Empty and MakeUpper change the object
 * itself.
 */
#include <gtest/gtest.h>

#include "framework/CString.h"

namespace {

TEST(CString, ConstructionAndComparison) {
    const CString empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(0, empty.GetLength());
    EXPECT_STREQ("", empty.GetString());
    // A null pointer is accepted and gives an empty string. The cast picks the char pointer
    // constructor.
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());

    const CString word("Бит:");
    EXPECT_EQ(4, word.GetLength());  // one byte per letter in 1251
    EXPECT_EQ(CString("Бит:"), word);
    EXPECT_TRUE(word == "Бит:");
    EXPECT_TRUE("Бит:" == word);
    EXPECT_TRUE(word != "Бит");
    EXPECT_TRUE(word != CString("Бит: "));
    EXPECT_EQ(CString('x'), "x");

    CString copy(word);
    copy.Empty();
    EXPECT_TRUE(copy.IsEmpty());
    // Emptying the copy must leave the source as it was.
    EXPECT_EQ(4, word.GetLength());
}

TEST(CString, Concatenation) {
    CString s("A");
    s += "B";
    s += 'C';
    s += CString("D");
    EXPECT_EQ(CString("ABCD"), s);
    EXPECT_EQ(CString("xABCD"), "x" + s);
    EXPECT_EQ(CString("ABCDy"), s + "y");
    EXPECT_EQ(CString("ABCD!"), s + '!');
    EXPECT_EQ(CString("?ABCD"), '?' + s);
    EXPECT_EQ(CString("ABCDABCD"), s + s);
}

TEST(CString, IndexingReadsBytes) {
    const CString s("Я1");
    // The cast matters where char is signed: s[0] is then negative and would not equal the plain
    // int 0xDF.
    EXPECT_EQ(static_cast<char>(0xDF), s[0]);
    EXPECT_EQ('1', s.GetAt(1));
    const char* raw = s;
    EXPECT_EQ(raw, s.GetString());
}

TEST(CString, TrimsExactlyTheSixWhiteSpaceBytes) {
    struct Case {
        const char* input;
        const char* both;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {" \t\n\v\f\r12\r\f\v\n\t ", "12", "12\r\f\v\n\t ", " \t\n\v\f\r12"},
        {"  32 ", "32", "32 ", "  32"},
        {"\xA0"
         "7\xA0",
         "\xA0"
         "7\xA0",
         "\xA0"
         "7\xA0",
         "\xA0"
         "7\xA0"},  // no-break space stays
        {"\x1F"
         "a\x0E",
         "\x1F"
         "a\x0E",
         "\x1F"
         "a\x0E",
         "\x1F"
         "a\x0E"},  // 31 and 14 are not white
        {" Ж ", "Ж", "Ж ", " Ж"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"a b", "a b", "a b", "a b"},
    };
    for (const Case& c : cases) {
        // Trimming works in place, so each direction needs a fresh string.
        CString both(c.input), left(c.input), right(c.input);
        EXPECT_EQ(CString(c.both), both.Trim()) << '"' << c.input << '"';
        EXPECT_EQ(CString(c.left), left.TrimLeft()) << '"' << c.input << '"';
        EXPECT_EQ(CString(c.right), right.TrimRight()) << '"' << c.input << '"';
    }
}

TEST(CString, Find) {
    // Eight bytes long, with "ab" at 0 and 6. From 7 only one byte is left, so "ab" is not found;
    // a negative start counts as 0, and an empty search text gives -1.
    const CString s("ab\"%1\"ab");
    struct Case {
        const char* sub;
        int start;
        int expected;
    };
    const Case cases[] = {
        {"ab", 0, 0},   {"ab", 1, 6},  {"ab", 6, 6},           {"ab", 7, -1}, {"ab", 8, -1},
        {"ab", 99, -1}, {"ab", -3, 0}, {"\"%1\"", 0, 2},       {"%1", 0, 3},  {"b\"", 0, 1},
        {"abc", 0, -1}, {"", 0, -1},   {"ab\"%1\"ab!", 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, s.Find(c.sub, c.start)) << '"' << c.sub << "\" from " << c.start;
    }
    EXPECT_EQ(1, s.Find('b'));
    EXPECT_EQ(7, s.Find('b', 2));
    EXPECT_EQ(-1, s.Find('b', 8));
    EXPECT_EQ(-1, s.Find('z'));
    EXPECT_EQ(-1, CString().Find('a'));
}

TEST(CString, LeftMidRightClampToTheText) {
    // Counts beyond the end stop at the end, and negative counts give an empty string. A negative
    // start for Mid becomes 0 without shortening the count, so Mid(-1, 2) is "01".
    const CString s("012345");
    struct Case {
        CString actual;
        const char* expected;
    };
    const Case cases[] = {
        {s.Left(0), ""},         {s.Left(2), "01"}, {s.Left(6), "012345"}, {s.Left(9), "012345"},
        {s.Left(-1), ""},        {s.Right(0), ""},  {s.Right(2), "45"},    {s.Right(6), "012345"},
        {s.Right(10), "012345"}, {s.Right(-2), ""}, {s.Mid(0), "012345"},  {s.Mid(4), "45"},
        {s.Mid(6), ""},          {s.Mid(7), ""},    {s.Mid(-2), "012345"}, {s.Mid(1, 3), "123"},
        {s.Mid(4, 5), "45"},     {s.Mid(2, 0), ""}, {s.Mid(2, -1), ""},    {s.Mid(-1, 2), "01"},
    };
    int i = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(CString(c.expected), c.actual) << "case " << i++;
    }
}

TEST(CString, MakeUpperCoversLatinAndCyrillic) {
    // ё, ђ, ї and і lie outside the unbroken run of а to я in 1251, so a single offset for that
    // run would miss them. Digits, spaces and № must stay as they are.
    CString s("1f abz абвэюя ёђїі №");
    s.MakeUpper();
    EXPECT_EQ(CString("1F ABZ АБВЭЮЯ ЁЂЇІ №"), s);
}

}  // namespace
