// The keep-on-top key: read as the next start sees it, written as the toggle leaves it.
#include <gtest/gtest.h>
#include <string>

#include "settings/MemoryProfile.h"
#include "settings/OnTopSetting.h"

namespace {

struct ReadCase {
    const char* file;
    bool on;
};

TEST(OnTopSetting, ReadsOnOnlyFromANonzeroNumber) {
    const ReadCase cases[] = {
        {"", false},
        {"[Main]\r\nOnTop=1\r\n", true},
        {"[Main]\r\nOnTop=0\r\n", false},
        {"[Main]\r\nOnTop=\r\n", false},
        {"[Main]\r\nOnTop=yes\r\n", false},
        {"[main]\r\nontop=1\r\n", true},
        {"[MainWnd]\r\nOnTop=1\r\n", false},
        {"[Main]\r\nVirtKey=1\r\n", false},
    };
    for (const ReadCase& c : cases) {
        MemoryProfile profile(c.file);
        EXPECT_EQ(c.on, ReadOnTopOption(profile)) << c.file;
    }
}

TEST(OnTopSetting, EachWriteLeavesTheNewStateInMain) {
    MemoryProfile profile("[Main]\r\nB0=16\r\n");
    WriteOnTopOption(profile, true);
    EXPECT_EQ("[Main]\r\nB0=16\r\nOnTop=1\r\n", profile.Text());
    EXPECT_TRUE(ReadOnTopOption(profile));
    WriteOnTopOption(profile, false);
    EXPECT_EQ("[Main]\r\nB0=16\r\nOnTop=0\r\n", profile.Text());
    EXPECT_FALSE(ReadOnTopOption(profile));
}

// A folder that cannot be written: the toggle holds for this run only.
TEST(OnTopSetting, AFailedWriteIsIgnored) {
    MemoryProfile profile;
    profile.FailWrites(true);
    WriteOnTopOption(profile, true);
    EXPECT_EQ("", profile.Text());
    EXPECT_FALSE(ReadOnTopOption(profile));
}

}  // namespace
