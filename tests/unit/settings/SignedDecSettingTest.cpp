// The signed DEC key: read as the next start sees it, written as the toggle leaves it.
#include <gtest/gtest.h>
#include <string>

#include "settings/MemoryProfile.h"
#include "settings/SignedDecSetting.h"

namespace {

struct ReadCase {
    const char* file;
    bool on;
};

TEST(SignedDecSetting, ReadsOnOnlyFromANonzeroNumber) {
    const ReadCase cases[] = {
        {"", false},
        {"[Main]\r\nSignedDec=1\r\n", true},
        {"[Main]\r\nSignedDec=0\r\n", false},
        {"[Main]\r\nSignedDec=\r\n", false},
        {"[Main]\r\nSignedDec=on\r\n", false},
        {"[Main]\r\nSignedDec=-1\r\n", true},
        {"[main]\r\nsigneddec=1\r\n", true},
        {"[MainWnd]\r\nSignedDec=1\r\n", false},
        {"[Main]\r\nOnTop=1\r\nVirtKey=1\r\n", false},
    };
    for (const ReadCase& c : cases) {
        MemoryProfile profile(c.file);
        EXPECT_EQ(c.on, ReadSignedDecOption(profile)) << c.file;
    }
}

TEST(SignedDecSetting, EachWriteLeavesTheNewStateInMainBesideTheOtherKeys) {
    MemoryProfile profile("[Main]\r\nB0=16\r\nOnTop=1\r\n");
    WriteSignedDecOption(profile, true);
    EXPECT_EQ("[Main]\r\nB0=16\r\nOnTop=1\r\nSignedDec=1\r\n", profile.Text());
    EXPECT_TRUE(ReadSignedDecOption(profile));
    WriteSignedDecOption(profile, false);
    EXPECT_EQ("[Main]\r\nB0=16\r\nOnTop=1\r\nSignedDec=0\r\n", profile.Text());
    EXPECT_FALSE(ReadSignedDecOption(profile));
}

// A folder that cannot be written: the toggle holds for this run only.
TEST(SignedDecSetting, AFailedWriteIsIgnored) {
    MemoryProfile profile;
    profile.FailWrites(true);
    WriteSignedDecOption(profile, true);
    EXPECT_EQ("", profile.Text());
    EXPECT_FALSE(ReadSignedDecOption(profile));
}

}  // namespace
