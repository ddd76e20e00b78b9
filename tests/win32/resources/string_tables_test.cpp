// The program's texts in its two languages: every string in the Russian table has its English row
// and the other way round, no English text holds a Cyrillic letter, and the table of the dialogs'
// control texts names real controls whose Russian text is the template's own, and leaves no
// Cyrillic template text without an English row.
#include <windows.h>

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

#include "res/DialogTexts.h"
#include "res/resource.h"
#include "win32/resources/DialogTemplate.h"
#include "win32/resources/StringTables.h"

namespace {

bool HasCyrillic(const std::wstring& text) {
    for (const wchar_t c : text) {
        if (c >= 0x0400 && c <= 0x04FF) return true;
    }
    return false;
}

constexpr UINT kDialogs[] = {IDD_TRELVIK_DIALOG, IDD_ABOUTBOX, IDD_INPUT_INT,  IDD_EDIT_BIN,
                             IDD_VIRTKEY,        IDD_KEYCODE,  IDD_FLOAT_VIEW, IDD_HISTORY};

TEST(StringTables, EachTextIsInBothLanguagesAndNoOther) {
    const Tables tables = ReadTables();
    ASSERT_EQ(2u, tables.byLanguage.size()) << "the string tables are in exactly two languages";
    ASSERT_TRUE(tables.byLanguage.count(kRussian));
    ASSERT_TRUE(tables.byLanguage.count(kEnglish));
    const Table& russian = tables.byLanguage.at(kRussian);
    const Table& english = tables.byLanguage.at(kEnglish);
    EXPECT_GT(russian.size(), 5u);
    for (const auto& row : russian) EXPECT_TRUE(english.count(row.first)) << "no English text " << row.first;
    for (const auto& row : english) EXPECT_TRUE(russian.count(row.first)) << "no Russian text " << row.first;
}

TEST(StringTables, NoEnglishTextHasACyrillicLetter) {
    const Tables tables = ReadTables();
    ASSERT_TRUE(tables.byLanguage.count(kEnglish));
    for (const auto& row : tables.byLanguage.at(kEnglish)) EXPECT_FALSE(HasCyrillic(row.second)) << row.first;
}

TEST(DialogTexts, EachRowIsAControlOfItsTemplateWithTheRussianTextAsItsOwn) {
    const Tables tables = ReadTables();
    ASSERT_TRUE(tables.byLanguage.count(kRussian));
    const Table& russian = tables.byLanguage.at(kRussian);
    for (size_t i = 0; i < kDialogTextCount; ++i) {
        const DialogText& row = kDialogTexts[i];
        const DialogTemplate t = LoadDialogTemplate(static_cast<int>(row.dialogId));
        ASSERT_TRUE(t.found) << "dialog " << row.dialogId;
        const auto text = russian.find(row.textId);
        ASSERT_NE(russian.end(), text) << "text " << row.textId;
        if (row.controlId == DialogText::kCaption) {
            EXPECT_EQ(t.caption, text->second) << "caption of dialog " << row.dialogId;
            continue;
        }
        int matches = 0;
        for (const TemplateItem& item : t.items) {
            if (item.id != row.controlId) continue;
            ++matches;
            EXPECT_EQ(item.text, text->second) << "dialog " << row.dialogId << ", control " << row.controlId;
        }
        EXPECT_EQ(1, matches) << "dialog " << row.dialogId << ", control " << row.controlId;
    }
}

TEST(DialogTexts, EveryCyrillicTextOfATemplateHasARow) {
    std::set<std::pair<UINT, int>> rows;
    for (size_t i = 0; i < kDialogTextCount; ++i) rows.insert({kDialogTexts[i].dialogId, kDialogTexts[i].controlId});
    for (const UINT dialog : kDialogs) {
        const DialogTemplate t = LoadDialogTemplate(static_cast<int>(dialog));
        ASSERT_TRUE(t.found) << dialog;
        if (HasCyrillic(t.caption)) {
            EXPECT_TRUE(rows.count({dialog, DialogText::kCaption})) << "caption of " << dialog;
        }
        for (const TemplateItem& item : t.items) {
            if (!HasCyrillic(item.text)) continue;
            EXPECT_NE(IDC_STATIC, item.id) << "dialog " << dialog << ": a text without an ID of its own";
            EXPECT_TRUE(rows.count({dialog, item.id})) << "dialog " << dialog << ", control " << item.id;
        }
    }
}

}  // namespace
