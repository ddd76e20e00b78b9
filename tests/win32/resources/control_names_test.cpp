// The names a screen reader reads for the program's controls, in both languages: each row of the
// names table names a string of its own section in both string tables, names a control of its
// template, and no two names of one window are alike in either language.
#include <windows.h>

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

#include "res/ControlNames.h"
#include "res/resource.h"
#include "win32/resources/DialogTemplate.h"
#include "win32/resources/StringTables.h"

namespace {

constexpr UINT kFirstNameId = 2500;
constexpr UINT kLastNameId = 2799;

bool HasCyrillic(const std::wstring& text) {
    for (const wchar_t c : text) {
        if (c >= 0x0400 && c <= 0x04FF) return true;
    }
    return false;
}

std::string Narrow(const std::wstring& text) {
    std::string utf8(static_cast<size_t>(text.size()) * 3 + 1, '\0');
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), utf8.data(),
                                             static_cast<int>(utf8.size()), nullptr, nullptr);
    utf8.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return utf8;
}

TEST(ControlNames, EachRowNamesAStringOfItsSectionInBothLanguages) {
    const Tables tables = ReadTables();
    ASSERT_TRUE(tables.byLanguage.count(kRussian));
    ASSERT_TRUE(tables.byLanguage.count(kEnglish));
    const Table& russian = tables.byLanguage.at(kRussian);
    const Table& english = tables.byLanguage.at(kEnglish);
    ASSERT_GT(kControlNameCount, 100u);
    for (size_t i = 0; i < kControlNameCount; ++i) {
        const AccessibleName& row = kControlNames[i];
        SCOPED_TRACE(testing::Message() << "dialog " << row.dialogId << ", control " << row.controlId);
        EXPECT_GE(row.nameId, kFirstNameId);
        EXPECT_LE(row.nameId, kLastNameId);
        const auto inRussian = russian.find(row.nameId);
        const auto inEnglish = english.find(row.nameId);
        ASSERT_NE(russian.end(), inRussian) << "no Russian name " << row.nameId;
        ASSERT_NE(english.end(), inEnglish) << "no English name " << row.nameId;
        EXPECT_FALSE(inRussian->second.empty());
        EXPECT_FALSE(inEnglish->second.empty());
        EXPECT_FALSE(HasCyrillic(inEnglish->second)) << Narrow(inEnglish->second);
    }
}

TEST(ControlNames, EachRowIsAControlOfItsTemplate) {
    for (size_t i = 0; i < kControlNameCount; ++i) {
        const AccessibleName& row = kControlNames[i];
        SCOPED_TRACE(testing::Message() << "dialog " << row.dialogId << ", control " << row.controlId);
        const DialogTemplate t = LoadDialogTemplate(static_cast<int>(row.dialogId));
        ASSERT_TRUE(t.found);
        if (row.controlId == AccessibleName::kWindowItself) continue;
        int matches = 0;
        for (const TemplateItem& item : t.items) matches += item.id == row.controlId ? 1 : 0;
        EXPECT_EQ(1, matches);
    }
}

// A name tells its control from every other of its window, in each language; a control has one row.
TEST(ControlNames, NamesAreUniqueWithinTheirWindowInEachLanguage) {
    const Tables tables = ReadTables();
    for (const LANGID language : {kRussian, kEnglish}) {
        ASSERT_TRUE(tables.byLanguage.count(language));
        const Table& table = tables.byLanguage.at(language);
        std::map<UINT, std::set<std::wstring>> names;
        std::set<std::pair<UINT, int>> controls;
        for (size_t i = 0; i < kControlNameCount; ++i) {
            const AccessibleName& row = kControlNames[i];
            const auto text = table.find(row.nameId);
            if (text == table.end()) continue;  // the test above says so
            EXPECT_TRUE(names[row.dialogId].insert(text->second).second)
                << "language " << language << ", dialog " << row.dialogId << ": \"" << Narrow(text->second)
                << "\" twice";
            EXPECT_TRUE(controls.insert({row.dialogId, row.controlId}).second)
                << "dialog " << row.dialogId << ", control " << row.controlId << ": two rows";
        }
    }
}

}  // namespace
