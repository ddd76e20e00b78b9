// The window-free parts of opening a link: the failure box's texts, the cut of the browser's
// registered command at its placeholder, and the limit of the command buffer.
#include <gtest/gtest.h>
#include <string>

#include "controls/LinkCommand.h"

namespace {

const std::string kPrefix = "Unable to open hyperlink:\n\n";

TEST(LinkOpenErrorMessage, EveryKnownCodeAndTheUnknownOnes) {
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {0, "The operating system is out\nof memory or resources."},
        {2, "The specified file was not found."},
        {3, "The specified path was not found."},
        {5, "The operating system denied\naccess to the specified file."},
        {8, "There was not enough memory to complete the operation."},
        {11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
        {26, "A sharing violation occurred. "},
        {27, "The filename association is\nincomplete or invalid."},
        {28, "The DDE transaction could not\nbe completed because the request timed out."},
        {29, "The DDE transaction failed."},
        {30, "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
        {31, "There is no application associated\nwith the given filename extension."},
        {32, "The specified dynamic-link library was not found."},
        // Codes between and around the known ones, and negative ones, are unknown.
        {1, "Unknown Error (1) occurred."},
        {4, "Unknown Error (4) occurred."},
        {6, "Unknown Error (6) occurred."},
        {7, "Unknown Error (7) occurred."},
        {9, "Unknown Error (9) occurred."},
        {10, "Unknown Error (10) occurred."},
        {12, "Unknown Error (12) occurred."},
        {25, "Unknown Error (25) occurred."},
        {33, "Unknown Error (33) occurred."},
        {-1, "Unknown Error (-1) occurred."},
        {-2147483647 - 1, "Unknown Error (-2147483648) occurred."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kPrefix + c.text, LinkOpenErrorMessage(c.code)) << "code " << c.code;
    }
}

TEST(CutAtPlaceholder, QuotedPlaceholderFirstThenBareThenWhole) {
    struct Case {
        const char* command;
        const char* cut;
    };
    const Case cases[] = {
        // The quoted placeholder goes with its opening quote and everything after it.
        {"\"C:\\Program Files\\Browser\\browser.exe\" \"%1\" -new-window",
         "\"C:\\Program Files\\Browser\\browser.exe\" "},
        {"browser.exe %1 -nohome", "browser.exe "},
        // A bare %1 before a quoted one: the quoted one still wins.
        {"browser.exe %1x \"%1\"", "browser.exe %1x "},
        {"browser.exe -url", "browser.exe -url"},
        {"", ""},
        {"%1", ""},
        {"\"%1\"", ""},
        // Only one quote before the placeholder: a bare one.
        {"browser.exe \"%1", "browser.exe \""},
        {"browser.exe %", "browser.exe %"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.cut, CutAtPlaceholder(c.command)) << c.command;
}

TEST(BuildLinkCommandLine, CutCommandSpaceAndTheUnquotedTarget) {
    std::string line;
    ASSERT_TRUE(BuildLinkCommandLine("\"C:\\b\\browser.exe\" \"%1\" -option", "https://www.example.com/a b", line));
    EXPECT_EQ("\"C:\\b\\browser.exe\"  https://www.example.com/a b", line);
    ASSERT_TRUE(BuildLinkCommandLine("browser.exe", "mailto:x@example.com", line));
    EXPECT_EQ("browser.exe mailto:x@example.com", line);
}

// The buffer holds 520 bytes with the terminating zero: 519 characters fit, 520 do not, and a
// refused line leaves the output as it was.
TEST(BuildLinkCommandLine, NeverLongerThanTheBuffer) {
    ASSERT_EQ(520u, kLinkCommandBufferSize);
    const std::string command = "browser.exe \"%1\"";  // cut: "browser.exe " (12)
    struct Case {
        std::size_t targetLength;
        bool fits;
    };
    const Case cases[] = {{0, true}, {506, true}, {507, false}, {5000, false}};
    for (const Case& c : cases) {
        std::string line = "untouched";
        const bool built = BuildLinkCommandLine(command, std::string(c.targetLength, 'x'), line);
        EXPECT_EQ(c.fits, built) << c.targetLength;
        if (c.fits) {
            EXPECT_EQ(12 + 1 + c.targetLength, line.size());
            EXPECT_LT(line.size(), kLinkCommandBufferSize);
        } else {
            EXPECT_EQ("untouched", line);
        }
    }
    // What counts is the cut command: a long tail after the placeholder takes no room.
    std::string line;
    EXPECT_TRUE(BuildLinkCommandLine("b \"%1\"" + std::string(1000, 'o'), std::string(500, 'x'), line));
    EXPECT_EQ(503u, line.size());
    EXPECT_FALSE(BuildLinkCommandLine(std::string(600, 'c'), "x", line));
}

TEST(BuildOpenCommandKey, ClassNameAndKeyPathWithinTheBuffer) {
    std::string key;
    ASSERT_TRUE(BuildOpenCommandKey("htmlfile", key));
    EXPECT_EQ("htmlfile\\shell\\open\\command", key);
    // "\shell\open\command" is 19 characters: a class name of 500 fits, 501 does not.
    key = "untouched";
    EXPECT_TRUE(BuildOpenCommandKey(std::string(500, 'c'), key));
    EXPECT_EQ(519u, key.size());
    key = "untouched";
    EXPECT_FALSE(BuildOpenCommandKey(std::string(501, 'c'), key));
    EXPECT_EQ("untouched", key);
}

}  // namespace
