// Steps of the main window tests that a user takes again and again: typing into a box, choosing
// the operands, reading and comparing rows.
#pragma once

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/MainWindowControls.h"
#include "gui/support/Program.h"
#include "res/resource.h"

namespace mainwindow {

// The texts of the program's error box, from its string table (Russian unless asked).
inline const wchar_t* ErrorCaption(LANGID language = guitest::kRussian) {
    return guitest::ProgramText(IDS_ERROR_CAPTION, language);
}
inline const wchar_t* BadNumberText(LANGID language = guitest::kRussian) {
    return guitest::ProgramText(IDS_BAD_NUMBER, language);
}

// The program's error box, read and answered while it is modal: its caption and text, owned by the
// main window, one OK button and the error icon.
inline void ExpectErrorBox(const guitest::Program& program, const wchar_t* text = BadNumberText(),
                           const wchar_t* caption = ErrorCaption()) {
    const guitest::MessageBoxSeen box = program.WaitForMessageBox(caption);
    ASSERT_TRUE(box.hwnd);
    EXPECT_EQ(text, box.text);
    EXPECT_EQ(program.Window(), ::GetWindow(box.hwnd, GW_OWNER));
    EXPECT_EQ(std::vector<int>{IDOK}, guitest::MessageBoxButtons(box.hwnd));
    EXPECT_TRUE(guitest::MessageBoxHasIcon(box.hwnd, reinterpret_cast<LPCWSTR>(IDI_HAND)));
    // Modal: the main window takes no input while the box is up.
    EXPECT_FALSE(::IsWindowEnabled(program.Window()));
    ASSERT_TRUE(guitest::AnswerMessageBox(box.hwnd, IDOK));
    EXPECT_TRUE(guitest::WaitUntil([&] { return ::IsWindowEnabled(program.Window()) != FALSE; }));
}

// Replaces the box's text as a user does: a click into it, everything selected from the keyboard,
// the text typed over it. The text is not committed: that happens when the focus leaves the box.
inline bool TypeInto(const guitest::Program& program, int id, const std::wstring& text) {
    if (!guitest::Click(program.Control(id)) || !program.WaitForFocus(id)) return false;
    guitest::PressKey(VK_HOME);
    guitest::KeyDown(VK_SHIFT);
    guitest::PressKey(VK_END);
    guitest::KeyUp(VK_SHIFT);
    if (text.empty()) {
        guitest::PressKey(VK_DELETE);
    } else {
        guitest::TypeText(text);
    }
    return program.WaitForText(id, text);
}

// Clicks the buttons of rows a, b and c in the " A ", " B " and " C " columns.
inline bool ChooseOperands(const guitest::Program& program, int a, int b, int c) {
    const std::pair<const int*, int> choices[] = {{kRadioAIds, a}, {kRadioBIds, b}, {kRadioCIds, c}};
    for (const auto& choice : choices) {
        const int id = choice.first[choice.second];
        if (!guitest::Click(program.Control(id))) return false;
        if (!guitest::WaitUntil([&] { return program.IsChecked(id); })) {
            ADD_FAILURE() << "radio " << id << " did not get checked";
            return false;
        }
    }
    return true;
}

struct RowTexts {
    std::wstring bin, hex, dec;
    bool operator==(const RowTexts& other) const { return bin == other.bin && hex == other.hex && dec == other.dec; }
};

inline RowTexts ReadRow(const guitest::Program& program, int row) {
    return {program.Text(kBinButtonIds[row]), program.Text(kHexEditIds[row]), program.Text(kDecEditIds[row])};
}

using Rows = std::array<RowTexts, kRowCount>;

inline Rows ReadRows(const guitest::Program& program) {
    Rows rows;
    for (int row = 0; row < kRowCount; ++row) rows[row] = ReadRow(program, row);
    return rows;
}

inline void ExpectRow(const guitest::Program& program, int row, const std::wstring& bin, const std::wstring& hex,
                      const std::wstring& dec) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    // The row's texts are written one after another: until all three show.
    const RowTexts expected = {bin, hex, dec};
    guitest::WaitUntil([&] { return ReadRow(program, row) == expected; });
    const RowTexts shown = ReadRow(program, row);
    EXPECT_EQ(bin, shown.bin);
    EXPECT_EQ(hex, shown.hex);
    EXPECT_EQ(dec, shown.dec);
}

inline void ExpectRowsUnchanged(const guitest::Program& program, const Rows& before) {
    const Rows now = ReadRows(program);
    for (int row = 0; row < kRowCount; ++row) {
        EXPECT_TRUE(now[row] == before[row]) << "row " << row << " changed";
    }
}

// Waits until the row's DEC box shows `dec`: the command or menu item that rewrites it has run.
inline bool WaitForDec(const guitest::Program& program, int row, const std::wstring& dec) {
    return program.WaitForText(kDecEditIds[row], dec);
}

}  // namespace mainwindow
