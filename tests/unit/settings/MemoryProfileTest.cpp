/*
 * Checks how INI-style settings text is read and edited in memory, with no real file behind it.
 * The tests build a profile from literal text, read numbers with GetInt and change it with
 * WriteString, then compare Text(), which keeps the line endings, or Lines(), which drops them.
 * Reads and writes share one text, so a read after a write shows that the edited text still
 * parses. Profiles are local to a test, so the tests can run in any order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "settings/MemoryProfile.h"

namespace {

using ::testing::ElementsAre;

// Mixes what an editor may leave behind: a comment, a padded key, a blank line between sections
// and bare LF endings. The write tests using it rely on those details, so a change here alters
// their expected text.
constexpr char kHandWritten[] =
    "; written by hand\n"
    "[Main]\n"
    "  B0 = 12  \n"
    "Help=1\n"
    "\n"
    "[MainWnd]\n"
    "X=5\n";

TEST(MemoryProfile, MatchesSectionAndKeyNamesWithoutCase) {
    MemoryProfile profile("[mAIN]\r\nvIrTkEy=1\r\n");
    EXPECT_EQ(profile.GetInt("Main", "VirtKey", 0), 1);
    EXPECT_EQ(profile.GetInt("MAIN", "virtkey", 0), 1);
    // A stored name must match as a whole: neither a shorter section name nor a longer key name
    // counts as a hit.
    EXPECT_EQ(profile.GetInt("Mai", "VirtKey", 0), 0);
    EXPECT_EQ(profile.GetInt("Main", "VirtKeys", 0), 0);

    profile.WriteString("MAIN", "VIRTKEY", "0");
    // The write finds the line despite the other case and keeps the stored spelling of the key, so
    // no second line appears.
    EXPECT_THAT(profile.Lines(), ElementsAre("[mAIN]", "vIrTkEy=0"));
}

TEST(MemoryProfile, GivesTheDefaultForAnythingMissingOrEmpty) {
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"no file", ""},
        {"other section", "[Other]\r\nB0=5\r\n"},
        {"key only in a later section", "[Main]\r\nHelp=1\r\n[Other]\r\nB0=5\r\n"},
        {"key before any section", "B0=5\r\n[Main]\r\n"},
        {"other key", "[Main]\r\nB1=5\r\n"},
        {"empty value", "[Main]\r\nB0=\r\n"},
        {"blank value", "[Main]\r\nB0=   \r\n"},
        {"key without equals sign", "[Main]\r\nB0\r\n"},
    };
    for (const Case& c : cases) {
        MemoryProfile profile(c.text);
        // -77 occurs in none of the texts, so getting it back proves that the default was returned
        // and not a parsed 0 or 5.
        EXPECT_EQ(profile.GetInt("Main", "B0", -77), -77) << c.name;
    }
}

TEST(MemoryProfile, ReadsTheIntegerAtTheStartOfTheValue) {
    // Reading stops at the first character that does not fit the number: "12abc" gives 12, and
    // "0b102" gives binary 10, which is 2. Without digits the result is 0. A leading zero alone
    // does not mean octal, so "010" is 10.
    struct Case {
        const char* value;
        int expected;
    } cases[] = {
        {"16", 16},
        {"-3", -3},
        {"  42  ", 42},
        {"12abc", 12},
        {"-7x", -7},
        {"3 4", 3},
        {"abc", 0},
        {"-", 0},
        {"--3", 0},
        {"0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        // too long for 32 bits: wraps as the system's reader does
        {"4294967297", 1},
        {"2147483648", -2147483647 - 1},
        {"-2147483649", 2147483647},
        // a sign either way, and the prefixes of the system's reader (lower case only)
        {"+16", 16},
        {"+-3", 0},
        {"0x10", 16},
        {"-0x10", -16},
        {"0X10", 0},
        {"0xffffffff", -1},
        {"0x100000001", 1},
        {"0o17", 15},
        {"0b101", 5},
        {"0b102", 2},
        {"010", 10},
        {"0x", 0},
    };
    for (const Case& c : cases) {
        MemoryProfile profile(std::string("[Main]\r\nB0=") + c.value + "\r\n");
        // With -77 as the default, the zeros expected for "abc" and "-" show that a value which is
        // present but not numeric counts as 0 and does not fall back to the default.
        EXPECT_EQ(profile.GetInt("Main", "B0", -77), c.expected) << "value \"" << c.value << "\"";
    }
}

// Lines ended by a lone CR (an old Mac editor) and a UTF-8 byte-order mark before the first section
// read as the system reads them, and a write keeps every line apart and adds no second section.
TEST(MemoryProfile, LoneCarriageReturnsEndLinesAndAByteOrderMarkIsNoPartOfTheFirstLine) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> afterWrite;  // B1=42 written into Main
    } cases[] = {
        {"lone CRs", "[Main]\rB0=5\rB1=6\r", {"[Main]", "B0=5", "B1=42"}},
        {"a lone CR among CR LFs", "[Main]\r\nB0=5\rB1=6\r\n", {"[Main]", "B0=5", "B1=42"}},
        {"byte-order mark", "\xEF\xBB\xBF[Main]\r\nB0=5\r\nB1=6\r\n", {"[Main]", "B0=5", "B1=42"}},
        {"mark and lone CRs", "\xEF\xBB\xBF[Main]\rB0=5\rB1=6", {"[Main]", "B0=5", "B1=42"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryProfile profile(c.text);
        EXPECT_EQ(profile.GetInt("Main", "B0", -77), 5);
        EXPECT_EQ(profile.GetInt("Main", "B1", -77), 6);
        profile.WriteString("Main", "B1", "42");
        // The expected lines start with a plain "[Main]", so the byte-order mark must not show up
        // as part of the first line after a write either.
        EXPECT_EQ(profile.Lines(), c.afterWrite);
        EXPECT_EQ(profile.GetInt("Main", "B0", -77), 5);
        EXPECT_EQ(profile.GetInt("Main", "B1", -77), 42);
    }
    // Only one mark, only at the very start.
    EXPECT_EQ(MemoryProfile("\xEF\xBB\xBF\xEF\xBB\xBF[Main]\r\nB0=5\r\n").GetInt("Main", "B0", -77), -77);
    // Here the mark stands inside the text, so its line is no header and B0 still belongs to
    // Other.
    EXPECT_EQ(MemoryProfile("[Other]\r\n\xEF\xBB\xBF[Main]\r\nB0=5\r\n").GetInt("Main", "B0", -77), -77);
}

TEST(MemoryProfile, SectionNameRunsToTheLastClosingBracket) {
    // The first header is named "Ma]in" because the last bracket closes it, while the "x" after
    // the bracket of the second header is ignored.
    MemoryProfile profile("[Ma]in]\r\nB0=3\r\n[Main]x\r\nB1=4\r\n[Main\r\nB2=5\r\n");
    EXPECT_EQ(profile.GetInt("Ma]in", "B0", -77), 3);
    EXPECT_EQ(profile.GetInt("Main", "B0", -77), -77);
    EXPECT_EQ(profile.GetInt("Main", "B1", -77), 4);
    // "[Main" is no header, so B2 still belongs to the section above it.
    EXPECT_EQ(profile.GetInt("Main", "B2", -77), 5);
}

TEST(MemoryProfile, FirstSectionAndFirstKeyOfANameWin) {
    MemoryProfile profile("[Main]\r\nB0=1\r\nB0=2\r\n[Main]\r\nB0=3\r\nB1=4\r\n");
    EXPECT_EQ(profile.GetInt("Main", "B0", 0), 1);
    // B1 exists only under the second [Main], which lookups do not reach, so the default 0 comes
    // back.
    EXPECT_EQ(profile.GetInt("Main", "B1", 0), 0);
}

TEST(MemoryProfile, WritesCreateTheFileTheSectionAndTheKey) {
    MemoryProfile profile;
    profile.WriteString("Main", "Help", "1");
    EXPECT_EQ(profile.Text(), "[Main]\r\nHelp=1\r\n");
    profile.WriteString("Main", "B2", "16");
    profile.WriteString("MainWnd", "X", "0");
    // Main is no longer the last section here, so the key has to be inserted before [MainWnd] and
    // not appended to the text.
    profile.WriteString("Main", "VirtKey", "1");
    EXPECT_EQ(profile.Text(), "[Main]\r\nHelp=1\r\nB2=16\r\nVirtKey=1\r\n[MainWnd]\r\nX=0\r\n");
    EXPECT_EQ(profile.GetInt("Main", "B2", 8), 16);
}

TEST(MemoryProfile, ReplacingAValueLeavesEveryOtherLineAsItWas) {
    MemoryProfile profile(kHandWritten);
    // The line is rebuilt as key=value with the stored "B0", which drops the padding around it.
    // The LF ending stays and is not turned into the CR LF used for new text.
    profile.WriteString("Main", "b0", "40");
    EXPECT_EQ(profile.Text(),
              "; written by hand\n"
              "[Main]\n"
              "B0=40\n"
              "Help=1\n"
              "\n"
              "[MainWnd]\n"
              "X=5\n");
}

TEST(MemoryProfile, NewKeyGoesAfterTheSectionsLastLineNotAfterItsBlankLines) {
    MemoryProfile profile(kHandWritten);
    profile.WriteString("Main", "B1", "9");
    // The blank line keeps its place as the separator before [MainWnd], and the padded B0 line is
    // untouched because another key was written.
    EXPECT_THAT(profile.Lines(),
                ElementsAre("; written by hand", "[Main]", "  B0 = 12  ", "Help=1", "B1=9", "", "[MainWnd]", "X=5"));
    EXPECT_EQ(profile.GetInt("Main", "B1", 8), 9);
    EXPECT_EQ(profile.GetInt("MainWnd", "X", 0), 5);
}

TEST(MemoryProfile, NewSectionAfterAnUnterminatedLastLine) {
    // The last line has no ending, so one must be supplied before the new header. Otherwise the
    // two would join as "B0=3[MainWnd]" and the section would be lost.
    MemoryProfile profile("[Main]\nB0=3");
    profile.WriteString("MainWnd", "Y", "7");
    EXPECT_THAT(profile.Lines(), ElementsAre("[Main]", "B0=3", "[MainWnd]", "Y=7"));
    profile.WriteString("Main", "B1", "4");
    EXPECT_THAT(profile.Lines(), ElementsAre("[Main]", "B0=3", "B1=4", "[MainWnd]", "Y=7"));
    EXPECT_EQ(profile.GetInt("MainWnd", "Y", 0), 7);
}

TEST(MemoryProfile, FailingWritesChangeNothing) {
    MemoryProfile profile(kHandWritten);
    profile.FailWrites(true);
    profile.WriteString("Main", "B0", "40");
    profile.WriteString("Other", "K", "1");
    // Covers both kinds of write: replacing an existing key and creating a new section.
    EXPECT_EQ(profile.Text(), kHandWritten);

    profile.FailWrites(false);
    profile.WriteString("Main", "B0", "40");
    EXPECT_EQ(profile.GetInt("Main", "B0", 8), 40);
}

}  // namespace
