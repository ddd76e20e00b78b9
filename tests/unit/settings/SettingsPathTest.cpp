/*
 * Checks how the settings file's path is derived from the program's path and how that program path
 * is fetched in full. SettingsPathFor is pure string work and is tested with a table.
 * ReadWholePath takes the system call as a callable, so a fake can play short buffers, both styles
 * of cutting and outright failure. The fake records the capacities it was offered, which lets the
 * test look at the buffer growth as well as the result.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "settings/SettingsPath.h"

namespace {

struct PathCase {
    const char* name;
    std::wstring program;
    std::wstring settings;
};

// A dot counts only after the last separator of either kind, so "C:\my.tools\calc" gains ".ini"
// and its folder stays whole. An empty path stays empty and does not become a bare ".ini".
TEST(SettingsPathFor, ReplacesOnlyTheProgramNamesExtension) {
    const PathCase cases[] = {
        {"extension replaced", L"C:\\Tools\\calc.exe", L"C:\\Tools\\calc.ini"},
        {"last dot of the name", L"C:\\Tools\\calc.v2.exe", L"C:\\Tools\\calc.v2.ini"},
        {"dotted folder, no extension", L"C:\\my.tools\\calc", L"C:\\my.tools\\calc.ini"},
        {"dotted folder and extension", L"C:\\my.tools\\calc.exe", L"C:\\my.tools\\calc.ini"},
        {"no extension", L"C:\\Tools\\calc", L"C:\\Tools\\calc.ini"},
        {"forward slashes", L"/opt/my.tools/calc", L"/opt/my.tools/calc.ini"},
        {"mixed separators", L"C:\\a.b/calc", L"C:\\a.b/calc.ini"},
        {"name ending in a dot", L"C:\\Tools\\calc.", L"C:\\Tools\\calc.ini"},
        {"bare name", L"calc.EXE", L"calc.ini"},
        {"network share", L"\\\\server\\share.x\\calc.exe", L"\\\\server\\share.x\\calc.ini"},
        {"folder names beyond one code page",
         L"C:\\\u041f\u0440\u043e\u0433\u0440\u0430\u043c\u043c\u044b\\\u8a08\u7b97.exe",
         L"C:\\\u041f\u0440\u043e\u0433\u0440\u0430\u043c\u043c\u044b\\\u8a08\u7b97.ini"},
        {"no program path", L"", L""},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(SettingsPathFor(c.program), c.settings) << c.name;
    }
}

TEST(SettingsPathFor, KeepsAPathLongerThanTheClassicLimit) {
    // Grows from 3 characters in steps of 12 to 411, well past the 260 of MAX_PATH.
    std::wstring folder = L"C:\\";
    while (folder.size() < 400) folder += L"deep.folder\\";
    EXPECT_EQ(SettingsPathFor(folder + L"calc.exe"), folder + L"calc.ini");
}

// Stands in for GetModuleFileNameW: copies what fits and reports a cut path by returning the
// capacity; `unterminated` is the older systems' way of cutting (no terminating zero).
struct FakeModulePath {
    std::wstring path;
    bool unterminated = false;
    std::vector<unsigned long> capacities;

    unsigned long operator()(wchar_t* buffer, unsigned long capacity) {
        capacities.push_back(capacity);
        // Strictly less, because the terminating zero needs a place too: 260 characters fit a
        // capacity of 261 but not one of 260.
        if (path.size() < capacity) {
            std::copy(path.begin(), path.end(), buffer);
            buffer[path.size()] = L'\0';
            return static_cast<unsigned long>(path.size());
        }
        std::size_t copied = unterminated ? capacity : capacity - 1;
        std::copy(path.begin(), path.begin() + copied, buffer);
        if (!unterminated) buffer[copied] = L'\0';
        return capacity;
    }
};

TEST(ReadWholePath, GrowsTheBufferUntilTheWholePathFits) {
    for (bool unterminated : {false, true}) {
        for (std::size_t length : {1u, 259u, 260u, 261u, 521u, 5000u, 32767u}) {
            std::wstring path(length, L'a');
            // Separators at every seventh place make the text uneven, so a shifted or badly joined
            // piece would not compare equal.
            for (std::size_t i = 0; i < length; i += 7) path[i] = L'\\';
            FakeModulePath fake{path, unterminated, {}};
            // std::ref lets the call work on this very object. With a copy, the capacities read
            // below would stay empty.
            EXPECT_EQ(ReadWholePath(std::ref(fake)), path)
                << "length " << length << (unterminated ? ", unterminated" : "");
            EXPECT_GT(fake.capacities.back(), length);
        }
    }
}

TEST(ReadWholePath, GivesNothingWhenTheSystemFailsOrThePathNeverFits) {
    EXPECT_EQ(ReadWholePath([](wchar_t*, unsigned long) { return 0ul; }), L"");

    unsigned long calls = 0;
    // Reports a full buffer at whatever capacity it gets, so the reader has to give up by itself.
    // The call limit below guards against endless growth.
    EXPECT_EQ(ReadWholePath([&calls](wchar_t* buffer, unsigned long capacity) {
                  ++calls;
                  std::fill(buffer, buffer + capacity, L'x');
                  return capacity;
              }),
              L"");
    EXPECT_LT(calls, 20u);
}

}  // namespace
