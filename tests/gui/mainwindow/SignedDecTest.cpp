// "DEC со знаком" in the real program: the system-menu item's check mark as the screen shows it,
// the settings key after each toggle and at the next start, the rows as the DEC boxes show them
// after typed texts, and "Копировать DEC" / "Вставить" with a sign.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "framework/Cp1251.h"
#include "gui/mainwindow/MainWindowSteps.h"
#include "gui/mainwindow/RowPopup.h"
#include "gui/mainwindow/SystemMenuSteps.h"
#include "gui/support/ClipboardContents.h"
#include "gui/support/PopupMenuScreen.h"
#include "res/resource.h"

namespace {

using guitest::Program;
using namespace mainwindow;

constexpr wchar_t kAllOnes64[] = L"11111111'11111111'11111111'11111111'11111111'11111111'11111111'11111111";
constexpr wchar_t kMinus128At64[] = L"11111111'11111111'11111111'11111111'11111111'11111111'11111111'10000000";
// Row 0 of width 8, row 4 of width 64.
constexpr char kWidths[] = "[Main]\r\nB0=8\r\nB4=64\r\n";

void ExpectCheckMark(const Program& program, bool checked) {
    ExpectSystemMenuCheckMark(program, kSignedDecFromLast, checked);
}

void ToggleThroughTheMenu(const Program& program) {
    ASSERT_TRUE(ChooseFromSystemMenu(program, kSignedDecFromLast));
}

bool CloseProgram(Program& program) {
    ::PostMessageW(program.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    return program.WaitForExit();
}

// Typed, then committed with Tab as a user leaves the box. A click into the box soon after the
// last one would be a double click, which gives an edit box no focus: that time is waited out.
bool TypeAndCommit(const Program& program, int id, const std::wstring& text) {
    guitest::Pump(::GetDoubleClickTime() + 50);
    if (!TypeInto(program, id, text)) return false;
    guitest::PressKey(VK_TAB);
    return guitest::WaitUntil([&] { return program.FocusedId() != id; });
}

bool ChooseFromRowPopup(const Program& program, int row, RowPopupItem item) {
    if (!guitest::Click(program.Control(kRowMenuButtonIds[row]))) return false;
    HWND popup = program.WaitForPopupMenu();
    return popup && guitest::ClickPopupItem(popup, kRowPopupGroups, item) && guitest::WaitForWindowGone(popup);
}

TEST(MainWindowSignedDec, TheItemTogglesItsCheckMarkTheSettingAndTheRowsAndIsKeptOverARestart) {
    Program program;
    program.WriteSettings(kWidths);
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.BringToFront());
    ASSERT_TRUE(TypeAndCommit(program, IDC_DEC0, L"255"));
    ASSERT_TRUE(TypeAndCommit(program, IDC_HEX4, L"FFFFFFFFFFFFFF80"));
    ExpectRow(program, 4, kMinus128At64, L"FFFFFFFFFFFFFF80", L"18446744073709551488");
    ExpectCheckMark(program, false);

    // On: the rows are shown signed at once; HEX and BIN stay.
    ToggleThroughTheMenu(program);
    EXPECT_TRUE(program.WaitForSetting("Main", "SignedDec", "1"));
    ExpectRow(program, 0, L"11111111", L"FF", L"-1");
    ExpectRow(program, 4, kMinus128At64, L"FFFFFFFFFFFFFF80", L"-128");
    ExpectCheckMark(program, true);

    ToggleThroughTheMenu(program);
    EXPECT_TRUE(program.WaitForSetting("Main", "SignedDec", "0"));
    ExpectRow(program, 0, L"11111111", L"FF", L"255");
    ExpectRow(program, 4, kMinus128At64, L"FFFFFFFFFFFFFF80", L"18446744073709551488");
    ExpectCheckMark(program, false);

    // A box being typed into keeps its text over the toggle and is read in the new form when the
    // focus leaves it: "-5" at width 8 is 251, not 2^64 - 5.
    ASSERT_TRUE(TypeInto(program, IDC_DEC0, L"-5"));
    ToggleThroughTheMenu(program);
    EXPECT_TRUE(program.WaitForSetting("Main", "SignedDec", "1"));
    ExpectRow(program, 4, kMinus128At64, L"FFFFFFFFFFFFFF80", L"-128");
    EXPECT_EQ(L"-5", program.Text(IDC_DEC0));
    EXPECT_EQ(IDC_DEC0, program.FocusedId());
    guitest::PressKey(VK_TAB);
    ExpectRow(program, 0, L"11111011", L"FB", L"-5");

    // Left on, it is on from the next start.
    ASSERT_TRUE(CloseProgram(program));
    EXPECT_EQ("1", guitest::IniValue(program.ReadSettings(), "Main", "SignedDec").value_or("missing"));
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.BringToFront());
    ExpectCheckMark(program, true);
    ASSERT_TRUE(TypeAndCommit(program, IDC_DEC0, L"128"));
    ExpectRow(program, 0, L"10000000", L"80", L"-128");
    EXPECT_TRUE(CloseProgram(program));
}

struct TypedCase {
    int row;
    const wchar_t* typed;
    const wchar_t* bin;  // null: refused, the row as it was
    const wchar_t* hex;
    const wchar_t* dec;
};

// One after another into the same rows, so that a refused text shows the row as the text
// before left it.
TEST(MainWindowSignedDec, TypedDecTextsAreReadAtTheRowsWidthOrRefused) {
    Program program;
    program.WriteSettings(std::string(kWidths) + "SignedDec=1\r\n");
    ASSERT_TRUE(program.Start());
    const TypedCase cases[] = {
        {0, L"-1", L"11111111", L"FF", L"-1"},
        {0, L"-128", L"10000000", L"80", L"-128"},
        {0, L"-129", nullptr, nullptr, nullptr},
        {0, L"255", L"11111111", L"FF", L"-1"},
        {0, L"127", L"01111111", L"7F", L"127"},
        // Stored whole, as without the option, and shown as today: no number of width 8.
        {0, L"300", L"00101100", L"12C", L"300"},
        {4, L"-1", kAllOnes64, L"FFFFFFFFFFFFFFFF", L"-1"},
        {4, L"-128", kMinus128At64, L"FFFFFFFFFFFFFF80", L"-128"},
        {4, L"-129", L"11111111'11111111'11111111'11111111'11111111'11111111'11111111'01111111", L"FFFFFFFFFFFFFF7F",
         L"-129"},
        {4, L"255", L"00000000'00000000'00000000'00000000'00000000'00000000'00000000'11111111", L"FF", L"255"},
        {4, L"-9223372036854775808", L"10000000'00000000'00000000'00000000'00000000'00000000'00000000'00000000",
         L"8000000000000000", L"-9223372036854775808"},
        {4, L"-9223372036854775809", nullptr, nullptr, nullptr},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << FromUtf16(c.typed).GetString() << "\" in row " << c.row);
        const Rows before = ReadRows(program);
        const int box = kDecEditIds[c.row];
        ASSERT_TRUE(TypeAndCommit(program, box, c.typed));
        if (c.bin) {
            ExpectRow(program, c.row, c.bin, c.hex, c.dec);
            continue;
        }
        ExpectErrorBox(program);
        ExpectRowsUnchanged(program, before);
        // The box with the number to correct has the focus again.
        EXPECT_TRUE(program.WaitForFocus(box));
    }
}

// A click on a button commits the text as it presses the button: the error comes at once, the
// box gets the focus back, and the button does not act (no width dialog opens).
TEST(MainWindowSignedDec, AClickThatCommitsARefusedTextDoesNotAct) {
    Program program;
    program.WriteSettings(std::string(kWidths) + "SignedDec=1\r\n");
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(TypeAndCommit(program, IDC_DEC0, L"-2"));
    ASSERT_TRUE(TypeAndCommit(program, IDC_DEC0, L"-129"));
    ExpectErrorBox(program);
    EXPECT_TRUE(program.WaitForFocus(IDC_DEC0));
    ExpectRow(program, 0, L"11111110", L"FE", L"-2");

    guitest::Pump(::GetDoubleClickTime() + 50);
    ASSERT_TRUE(TypeInto(program, IDC_DEC0, L"-129"));
    ASSERT_TRUE(guitest::Click(program.Control(IDC_WIDTH0)));
    ExpectErrorBox(program);
    EXPECT_TRUE(program.WaitForFocus(IDC_DEC0));
    // Long enough for the width dialog to be up on a busy machine, had the click gone through.
    guitest::Pump(1000);
    EXPECT_FALSE(program.FindDialog(L""));
    ExpectRow(program, 0, L"11111110", L"FE", L"-2");
}

// The click that committed the text opened a dialog at once (the keypad opens as its box is
// pressed): the error waits for the dialog to close, and comes over the main window.
TEST(MainWindowSignedDec, TheErrorWaitsForTheDialogTheCommittingClickOpened) {
    constexpr wchar_t kKeypadCaption[] = L"Dialog";
    Program program;
    program.WriteSettings(std::string(kWidths) + "SignedDec=1\r\nVirtKey=1\r\n");
    ASSERT_TRUE(program.Start());
    // Into the box without a click, which would open the keypad.
    guitest::FocusControl(program.Control(IDC_DEC0));
    ASSERT_TRUE(program.WaitForFocus(IDC_DEC0));
    guitest::TypeText(L"-129");
    ASSERT_TRUE(program.WaitForText(IDC_DEC0, L"-129"));
    ASSERT_TRUE(guitest::Click(program.Control(IDC_HEX4)));
    HWND keypad = program.WaitForDialog(kKeypadCaption);
    ASSERT_TRUE(keypad);
    ExpectRow(program, 0, L"00000000", L"0", L"0");
    // Long enough for a box shown at once to be up on a busy machine.
    guitest::Pump(1000);
    EXPECT_FALSE(program.FindDialog(mainwindow::ErrorCaption()));
    ::PostMessageW(keypad, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(guitest::WaitForWindowGone(keypad));
    ExpectErrorBox(program);
    EXPECT_TRUE(program.WaitForFocus(IDC_DEC0));
    ExpectRow(program, 0, L"00000000", L"0", L"0");
}

// Closed with a refused text in a box: no error box keeps the program from ending.
TEST(MainWindowSignedDec, ClosingWithARefusedTextEndsTheProgram) {
    Program program;
    program.WriteSettings(std::string(kWidths) + "SignedDec=1\r\n");
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(TypeInto(program, IDC_DEC0, L"-129"));
    guitest::PressKey(VK_ESCAPE);
    EXPECT_TRUE(program.WaitForExit());
}

// Off, a typed "-" reads as it always has: negated modulo 2^64.
TEST(MainWindowSignedDec, OffATypedMinusReadsAsWithoutTheOption) {
    Program program;
    program.WriteSettings(std::string(kWidths) + "SignedDec=0\r\n");
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(TypeAndCommit(program, IDC_DEC0, L"-129"));
    ExpectRow(program, 0, L"01111111", L"FFFFFFFFFFFFFF7F", L"18446744073709551487");
    // A moment for a message box that must not come.
    guitest::Pump(500);
    EXPECT_FALSE(program.FindDialog(mainwindow::ErrorCaption()));
}

void ExpectClipboard(const std::wstring& literal) {
    std::optional<std::wstring> text;
    EXPECT_TRUE(guitest::WaitUntil([&] { return (text = guitest::ClipboardText()) == literal; }))
        << "the clipboard holds \"" << FromUtf16(text.value_or(L"(no text)")).GetString() << "\"";
}

struct PasteCase {
    const wchar_t* text;
    int row;
    const wchar_t* dec;  // null: refused
};

void PasteEach(const Program& program, const std::vector<PasteCase>& cases) {
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << FromUtf16(c.text).GetString() << "\" into row " << c.row);
        // A different value first, so that an accepted paste shows.
        ASSERT_TRUE(TypeAndCommit(program, kDecEditIds[c.row], L"3"));
        ASSERT_TRUE(guitest::SetClipboardText(c.text));
        const Rows before = ReadRows(program);
        ASSERT_TRUE(ChooseFromRowPopup(program, c.row, kPasteItem));
        if (c.dec) {
            EXPECT_TRUE(WaitForDec(program, c.row, c.dec));
        } else {
            ExpectErrorBox(program);
            ExpectRowsUnchanged(program, before);
        }
    }
}

TEST(MainWindowSignedDec, CopyTakesTheDecTextShownAndPasteTakesASignWhileOn) {
    Program program;
    program.WriteSettings(std::string(kWidths) + "SignedDec=1\r\n");
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(TypeAndCommit(program, IDC_DEC0, L"255"));
    ASSERT_TRUE(TypeAndCommit(program, IDC_DEC4, L"-2"));
    struct CopyCase {
        int row;
        RowPopupItem item;
        const wchar_t* literal;
    };
    for (const CopyCase& c : {CopyCase{0, kCopyDecItem, L"-1"}, CopyCase{0, kCopyHexItem, L"0xFF"},
                              CopyCase{4, kCopyDecItem, L"-2"}, CopyCase{4, kCopyHexItem, L"0xFFFFFFFFFFFFFFFE"}}) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << ", item " << c.item);
        ASSERT_TRUE(guitest::SetClipboardText(L"before"));
        ASSERT_TRUE(ChooseFromRowPopup(program, c.row, c.item));
        ExpectClipboard(c.literal);
    }

    PasteEach(program, {{L"-1", 0, L"-1"},
                        {L"-128", 0, L"-128"},
                        {L"-129", 0, nullptr},
                        {L"-0x10", 0, L"-16"},
                        {L"+0x1FF", 0, L"-1"},
                        {L"- 1", 0, nullptr},
                        {L"-129", 4, L"-129"},
                        {L"-0x8000000000000000", 4, L"-9223372036854775808"},
                        {L"-0x8000000000000001", 4, nullptr}});
    ExpectRow(program, 0, L"00000011", L"3", L"3");

    // Off: the copy is the unsigned text, a sign is refused as it always was.
    ASSERT_TRUE(TypeAndCommit(program, IDC_DEC0, L"-128"));
    ::PostMessageW(program.Window(), WM_SYSCOMMAND, IDM_SIGNEDDEC, 0);
    ASSERT_TRUE(program.WaitForSetting("Main", "SignedDec", "0"));
    ASSERT_TRUE(WaitForDec(program, 0, L"128"));
    ASSERT_TRUE(guitest::SetClipboardText(L"before"));
    ASSERT_TRUE(ChooseFromRowPopup(program, 0, kCopyDecItem));
    ExpectClipboard(L"128");
    PasteEach(program, {{L"-1", 0, nullptr}, {L"-1", 4, nullptr}, {L"0x1FF", 0, L"255"}});
}

}  // namespace

namespace {

// The minus sign U+2212 of web pages and documents, typed (as Unicode characters, whatever the
// keyboard) or pasted, is a "-": in a signed DEC box, before a pasted literal, and in an unsigned
// DEC box as "-" is there.
TEST(MainWindowSignedDec, TheMinusSignOfDocumentsReadsAsAMinus) {
    Program program;
    program.WriteSettings(std::string(kWidths) + "SignedDec=1\r\n");
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(TypeAndCommit(program, IDC_DEC0, L"\u22125"));
    ExpectRow(program, 0, L"11111011", L"FB", L"-5");
    ASSERT_TRUE(TypeAndCommit(program, IDC_DEC4, L" \u2212128"));
    ExpectRow(program, 4, kMinus128At64, L"FFFFFFFFFFFFFF80", L"-128");
    // Below the width's range, refused as "-129" is.
    const Rows before = ReadRows(program);
    ASSERT_TRUE(TypeAndCommit(program, IDC_DEC0, L"\u2212129"));
    ExpectErrorBox(program);
    ExpectRowsUnchanged(program, before);
    PasteEach(program, {{L"\u22122", 0, L"-2"}, {L"\u00A0\u22120x10 ", 0, L"-16"}, {L"\u2212 1", 0, nullptr}});

    // Unsigned, it is the "-" of the unsigned reading: the 64-bit negation.
    ::PostMessageW(program.Window(), WM_SYSCOMMAND, IDM_SIGNEDDEC, 0);
    ASSERT_TRUE(program.WaitForSetting("Main", "SignedDec", "0"));
    ASSERT_TRUE(TypeAndCommit(program, IDC_DEC0, L"\u22121"));
    ExpectRow(program, 0, L"11111111", L"FFFFFFFFFFFFFFFF", L"18446744073709551615");
    EXPECT_TRUE(CloseProgram(program));
}

}  // namespace
