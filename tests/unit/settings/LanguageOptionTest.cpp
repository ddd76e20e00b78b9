// The language key: English only where the file says "en"; every toggle writes its value at once.
#include <gtest/gtest.h>

#include "settings/LanguageOption.h"
#include "settings/MemoryProfile.h"

namespace {

TEST(LanguageOption, EnglishOnlyWhereTheFileSaysEn) {
    const struct {
        const char* file;
        Language language;
    } cases[] = {
        {"", Language::Russian},
        {"[Main]\r\nLanguage=en\r\n", Language::English},
        {"[main]\r\nlanguage=EN\r\n", Language::English},
        {"[Main]\r\nLanguage = en \r\n", Language::English},
        {"[Main]\r\nLanguage=ru\r\n", Language::Russian},
        {"[Main]\r\nLanguage=\r\n", Language::Russian},
        {"[Main]\r\nLanguage=english\r\n", Language::Russian},
        {"[Main]\r\nLanguage=e\r\n", Language::Russian},
        {"[Main]\r\nLanguage=de\r\n", Language::Russian},
        {"[MainWnd]\r\nLanguage=en\r\n", Language::Russian},
        {"[Main]\r\nOnTop=1\r\n", Language::Russian},
    };
    for (const auto& c : cases) {
        MemoryProfile profile(c.file);
        EXPECT_EQ(c.language, ReadLanguage(profile)) << c.file;
    }
}

TEST(LanguageOption, EachChoiceIsWrittenAndReadBack) {
    MemoryProfile profile("[Main]\r\nOnTop=1\r\n");
    WriteLanguage(profile, Language::English);
    EXPECT_EQ("[Main]\r\nOnTop=1\r\nLanguage=en\r\n", profile.Text());
    EXPECT_EQ(Language::English, ReadLanguage(profile));
    WriteLanguage(profile, Language::Russian);
    EXPECT_EQ("[Main]\r\nOnTop=1\r\nLanguage=ru\r\n", profile.Text());
    EXPECT_EQ(Language::Russian, ReadLanguage(profile));
}

}  // namespace
