/*
 * Checks the conversion between 1251 bytes and UTF-16 in both directions, first as a round trip
 * over the bytes, then against fixed characters and, on Windows, against the system's own
 * conversion. Going to UTF-16 has a counterpart for the unassigned byte, while the way back
 * replaces what 1251 cannot hold with a question mark.
 */
#include <gtest/gtest.h>

#include "framework/Cp1251.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

TEST(Cp1251, EveryAssignedByteRoundTrips) {
    // Starts at 1 because a zero byte would end the text and leave nothing to convert.
    for (int b = 1; b < 256; ++b) {
        const char text[2] = {static_cast<char>(b), 0};
        const std::wstring wide = ToUtf16(text);
        ASSERT_EQ(1u, wide.size()) << "byte " << b;
        const CString back = FromUtf16(wide);
        ASSERT_EQ(1, back.GetLength()) << "byte " << b;
        // 0x98 has no character in 1251, so it becomes the replacement character and does not
        // survive the trip back.
        if (b == 0x98) {
            EXPECT_EQ(L'\xFFFD', wide[0]);
            EXPECT_EQ('?', back[0]);
        } else {
            EXPECT_EQ(static_cast<char>(b), back[0])
                << "byte " << b << " -> U+" << std::hex << static_cast<unsigned>(wide[0]);
        }
    }
}

TEST(Cp1251, KnownCharacters) {
    struct Case {
        unsigned char byte;
        wchar_t wide;
    };
    const Case cases[] = {
        {'A', L'A'},
        {0x7F, 0x7F},
        {0xC0, 0x0410 /* А */},
        {0xFF, 0x044F /* я */},
        {0xA8, 0x0401 /* Ё */},
        {0xB8, 0x0451 /* ё */},
        {0x88, 0x20AC /* € */},
        {0xB9, 0x2116 /* № */},
        {0xA0, 0x00A0},
        {0x80, 0x0402 /* Ђ */},
        {0xBF, 0x0457 /* ї */},
        {0x97, 0x2014 /* — */},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.wide, Cp1251ToWide(c.byte)) << "byte " << static_cast<int>(c.byte);
    }
}

TEST(Cp1251, SourceTextsConvertAsWritten) {
    // Literals are compiled to 1251, so this checks the table against the compiler's.
    EXPECT_EQ(std::wstring(L"\x0421\x043E\x0445\x0440\x0430\x043D\x0438\x0442\x044C"), ToUtf16("Сохранить"));
    EXPECT_EQ(CString("Ошибка!"), FromUtf16(L"\x041E\x0448\x0438\x0431\x043A\x0430!"));
    EXPECT_EQ(std::wstring(), ToUtf16(static_cast<const char*>(nullptr)));
    // Null gives an empty result in both directions.
    EXPECT_TRUE(FromUtf16(static_cast<const wchar_t*>(nullptr)).IsEmpty());
}

TEST(Cp1251, CharactersOutside1251BecomeOneQuestionMarkEach) {
    struct Case {
        std::wstring wide;
        const char* expected;
    };
    // A surrogate pair takes two UTF-16 units but yields one "?", while a lone half yields one of
    // its own and leaves its neighbour intact.
    const Case cases[] = {
        {L"a\x4E2D"
         L"b",
         "a?b"},                     // CJK
        {L"\x00E9", "?"},            // é is Latin-1, not 1251
        {L"x\xD83D\xDE00y", "x?y"},  // a surrogate pair is one character
        {L"\xDC00z", "?z"},          // lone low surrogate
        {L"z\xD800", "z?"},          // lone high surrogate at the end
        {L"\xFFFD", "?"},
        {L"\x0416\x20AC", "Ж€"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CString(c.expected), FromUtf16(c.wide)) << c.expected;
    }
}

#ifdef _WIN32
// Our table must agree with the system's own 1251 for every assigned byte.
TEST(Cp1251, MatchesTheSystemCodePage) {
    for (int b = 1; b < 256; ++b) {
        if (b == 0x98) continue;
        // No terminating zero is needed, since the call is given a length of 1.
        const char text[1] = {static_cast<char>(b)};
        wchar_t system = 0;
        ASSERT_EQ(1, MultiByteToWideChar(1251, 0, text, 1, &system, 1));
        EXPECT_EQ(system, Cp1251ToWide(static_cast<unsigned char>(b))) << "byte " << b;
    }
}
#endif

}  // namespace
