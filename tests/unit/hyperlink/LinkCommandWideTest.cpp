// The wide forms of the browser command: the same cut and the same buffer as the narrow ones,
// with text outside any single-byte code page kept whole.
#include <gtest/gtest.h>
#include <string>

#include "controls/LinkCommand.h"

namespace {

TEST(LinkCommandWide, CutsAndBuildsAsTheNarrowForms) {
    EXPECT_EQ(L"\"C:\\Программы\\b.exe\" ", CutAtPlaceholder(std::wstring(L"\"C:\\Программы\\b.exe\" \"%1\" -o")));
    EXPECT_EQ(L"b.exe -x %1 ", CutAtPlaceholder(std::wstring(L"b.exe -x %1 \"%1\"x")));
    EXPECT_EQ(L"b.exe", CutAtPlaceholder(std::wstring(L"b.exe")));

    std::wstring line;
    ASSERT_TRUE(BuildLinkCommandLine(L"\"C:\\Программы\\b.exe\" \"%1\"", L"https://\u4F8B\u3048.jp/a", line));
    EXPECT_EQ(L"\"C:\\Программы\\b.exe\"  https://\u4F8B\u3048.jp/a", line);
    std::wstring key;
    ASSERT_TRUE(BuildOpenCommandKey(L"Класс", key));
    EXPECT_EQ(L"Класс\\shell\\open\\command", key);
}

TEST(LinkCommandWide, TheBufferCountsCharacters) {
    std::wstring line = L"untouched";
    EXPECT_TRUE(BuildLinkCommandLine(std::wstring(300, L'п'), std::wstring(218, L'x'), line));
    EXPECT_EQ(519u, line.size());
    line = L"untouched";
    EXPECT_FALSE(BuildLinkCommandLine(std::wstring(300, L'п'), std::wstring(219, L'x'), line));
    EXPECT_EQ(L"untouched", line);
    std::wstring key = L"untouched";
    EXPECT_FALSE(BuildOpenCommandKey(std::wstring(501, L'к'), key));
    EXPECT_EQ(L"untouched", key);
}

}  // namespace
