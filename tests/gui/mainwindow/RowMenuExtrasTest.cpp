// The row popup's additions in the real program: the byte and bit order of the row, its value
// copied as a code literal, a literal pasted into it. The popup of another process cannot be read
// under Wine, so its items are found on the screen.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "framework/Cp1251.h"
#include "gui/mainwindow/MainWindowSteps.h"
#include "gui/mainwindow/ReferencePopup.h"
#include "gui/mainwindow/RowPopup.h"
#include "gui/mainwindow/RowPopupSteps.h"
#include "gui/support/ClipboardContents.h"
#include "gui/support/PopupMenuScreen.h"
#include "gui/support/ScreenPixels.h"

namespace {

using guitest::PopupOnScreen;
using guitest::Program;
using mainwindow::ExpectRow;
using mainwindow::kRowPopupGroups;
using mainwindow::TypeInto;
using mainwindow::WaitForDec;
using namespace mainwindow;

// Rows 0 to 4 of width 8, 12, 16, 32 and 64.
constexpr char kWidths[] = "[Main]\r\nB0=8\r\nB1=12\r\nB2=16\r\nB3=32\r\nB4=64\r\n";

// --- the popup as a picture -----------------------------------------------------------------

// The popup the program must show: the resource's three items, then the additions.
std::vector<ReferenceItem> ExpectedItems(bool bytesGreyed, bool pasteGreyed, bool floatGreyed) {
    return {{L"Очистить", false},
            {L"Заполнить", false},
            {L"Инверсия", false},
            {nullptr, false},
            {L"Обратный порядок байтов", bytesGreyed},
            {L"Обратный порядок битов", false},
            {nullptr, false},
            {L"Копировать HEX", false},
            {L"Копировать DEC", false},
            {L"Копировать BIN", false},
            {L"Вставить", pasteGreyed},
            {nullptr, false},
            {L"Число с плавающей точкой…", floatGreyed}};
}

// The program's popup, from the resource and the additions, looks exactly as a menu of the
// expected texts, separators and greyed items drawn by the same system code.
TEST(MainWindowRowMenuExtras, ThePopupLooksAsAMenuOfTheExpectedItems) {
    Program program;
    program.WriteSettings(kWidths);
    ASSERT_TRUE(program.Start());
    struct Case {
        int row;
        bool clipboardText;
        bool bytesGreyed;
        bool floatGreyed;
    };
    for (const Case& c : {Case{1, true, true, true}, Case{3, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << (c.clipboardText ? ", text" : ", no text"));
        ASSERT_TRUE(c.clipboardText ? guitest::SetClipboardText(L"1") : guitest::EmptyTheClipboard());
        guitest::ScreenPixels reference;
        ASSERT_TRUE(CaptureReferencePopup(ExpectedItems(c.bytesGreyed, !c.clipboardText, c.floatGreyed), &reference));
        ASSERT_TRUE(program.BringToFront());

        PopupOnScreen shown;
        HWND popup = OpenPopup(program, c.row, &shown);
        ASSERT_TRUE(popup);
        ExpectPopupLooksAs(popup, reference);
        guitest::PressKey(VK_ESCAPE);
        ASSERT_TRUE(guitest::WaitForWindowGone(popup));
        ASSERT_TRUE(program.BringToFront());
    }
}

TEST(MainWindowRowMenuExtras, ThePopupShowsTheThreeItemsThenTheAdditions) {
    Program program;
    program.WriteSettings(kWidths);
    ASSERT_TRUE(guitest::SetClipboardText(L"5"));
    ASSERT_TRUE(program.Start());
    for (int row = 0; row < kRowCount; ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        PopupOnScreen shown;
        HWND popup = OpenPopup(program, row, &shown);
        ASSERT_TRUE(popup);
        ASSERT_EQ(kRowPopupItemCount, shown.ItemCount());
        // Byte order needs whole bytes, two at least: greyed at widths 8 and 12; the floating-point
        // view needs 16, 32 or 64 bits: greyed at widths 8 and 12.
        for (int item = 0; item < kRowPopupItemCount; ++item) {
            const bool greyed = (item == kReverseBytesItem || item == kFloatItem) && row < 2;
            SCOPED_TRACE(testing::Message() << "item " << item);
            EXPECT_EQ(!greyed, shown.LooksEnabled(item));
            EXPECT_EQ(greyed, shown.LooksGreyed(item));
        }
        guitest::PressKey(VK_ESCAPE);
        ASSERT_TRUE(guitest::WaitForWindowGone(popup));
    }

    // Without text on the clipboard "Вставить" is greyed; text makes it available again.
    struct Clipboard {
        const char* what;
        bool (*put)();
        bool text;
    };
    const Clipboard clipboards[] = {
        {"nothing", guitest::EmptyTheClipboard, false},
        {"a bitmap", guitest::SetClipboardBitmap, false},
        {"text", [] { return guitest::SetClipboardText(L"12"); }, true},
    };
    for (const Clipboard& c : clipboards) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.put());
        PopupOnScreen shown;
        HWND popup = OpenPopup(program, 4, &shown);
        ASSERT_TRUE(popup);
        EXPECT_EQ(c.text, shown.LooksEnabled(kPasteItem));
        EXPECT_EQ(!c.text, shown.LooksGreyed(kPasteItem));
        EXPECT_TRUE(shown.LooksEnabled(kCopyBinItem));
        guitest::PressKey(VK_ESCAPE);
        ASSERT_TRUE(guitest::WaitForWindowGone(popup));
    }
}

struct OrderCase {
    int row;
    const wchar_t* typedHex;
    RowPopupItem item;
    const wchar_t* bin;
    const wchar_t* hex;
    const wchar_t* dec;
};

// Each acts on the row of the button pressed, whatever operands are chosen, and on no other row.
TEST(MainWindowRowMenuExtras, ByteAndBitOrderActOnTheRowOfTheButton) {
    Program program;
    program.WriteSettings(kWidths);
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(ChooseOperands(program, 4, 3, 0));
    const OrderCase cases[] = {
        {3, L"12345678", kReverseBytesItem, L"01111000'01010110'00110100'00010010", L"78563412", L"2018915346"},
        {4, L"0102030405060708", kReverseBytesItem,
         L"00001000'00000111'00000110'00000101'00000100'00000011'00000010'00000001", L"807060504030201",
         L"578437695752307201"},
        {2, L"ABCD", kReverseBytesItem, L"11001101'10101011", L"CDAB", L"52651"},
        // Bits above the width stay.
        {2, L"7700ABCD", kReverseBytesItem, L"11001101'10101011", L"7700CDAB", L"1996541355"},
        {0, L"1", kReverseBitsItem, L"10000000", L"80", L"128"},
        {1, L"001", kReverseBitsItem, L"1000'00000000", L"800", L"2048"},
        {0, L"12C", kReverseBitsItem, L"00110100", L"134", L"308"},
        {4, L"3", kReverseBitsItem, L"11000000'00000000'00000000'00000000'00000000'00000000'00000000'00000000",
         L"C000000000000000", L"13835058055282163712"},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " holding " << FromUtf16(c.typedHex).GetString());
        ASSERT_TRUE(TypeInto(program, kHexEditIds[c.row], c.typedHex));
        // The click on "x" commits the typed text before the popup opens.
        PopupOnScreen shown;
        HWND popup = OpenPopup(program, c.row, &shown);
        ASSERT_TRUE(popup);
        const Rows before = ReadRows(program);
        ASSERT_TRUE(Choose(popup, shown, c.item));
        ASSERT_TRUE(WaitForDec(program, c.row, c.dec));
        ExpectRow(program, c.row, c.bin, c.hex, c.dec);
        const Rows after = ReadRows(program);
        for (int other = 0; other < kRowCount; ++other) {
            if (other != c.row) {
                EXPECT_TRUE(after[other] == before[other]) << "row " << other << " changed";
            }
        }
    }
    EXPECT_TRUE(program.IsChecked(IDC_RADIO_A4));
    EXPECT_TRUE(program.IsChecked(IDC_RADIO_B3));
    EXPECT_TRUE(program.IsChecked(IDC_RADIO_C0));
}

// A greyed item cannot be chosen, and a popup closed without a choice changes nothing.
TEST(MainWindowRowMenuExtras, AGreyedItemOrNoChoiceChangesNothing) {
    Program program;
    program.WriteSettings(kWidths);
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(TypeInto(program, IDC_HEX0, L"12"));
    ASSERT_TRUE(TypeInto(program, IDC_HEX1, L"123"));
    ASSERT_TRUE(TypeInto(program, IDC_HEX2, L"1234"));
    for (int row : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        PopupOnScreen shown;
        HWND popup = OpenPopup(program, row, &shown);
        ASSERT_TRUE(popup);
        const Rows before = ReadRows(program);
        ASSERT_TRUE(guitest::ClickAt(shown.ItemCentre(kReverseBytesItem)));
        // Long enough for a chosen item to have rewritten the row (it takes milliseconds).
        guitest::Pump(800);
        ExpectRowsUnchanged(program, before);
        if (::IsWindowVisible(popup)) guitest::PressKey(VK_ESCAPE);
        ASSERT_TRUE(guitest::WaitForWindowGone(popup));
        ExpectRowsUnchanged(program, before);
    }
    PopupOnScreen shown;
    HWND popup = OpenPopup(program, 2, &shown);
    ASSERT_TRUE(popup);
    const Rows before = ReadRows(program);
    guitest::PressKey(VK_ESCAPE);
    ASSERT_TRUE(guitest::WaitForWindowGone(popup));
    guitest::Pump(500);  // a choice would have arrived by now
    ExpectRowsUnchanged(program, before);
    EXPECT_FALSE(program.FindDialog(mainwindow::ErrorCaption()));
}

// The clipboard read back after each copy. Row 1 is C after ">>": wider than its width.
TEST(MainWindowRowMenuExtras, CopyPutsTheRowAsACodeLiteralOnTheClipboard) {
    Program program;
    program.WriteSettings(kWidths);
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(TypeInto(program, IDC_DEC0, L"300"));
    ASSERT_TRUE(TypeInto(program, IDC_HEX4, L"FFFFFFFFFFFFFFFF"));
    ASSERT_TRUE(TypeInto(program, IDC_SHIFT_COUNT, L"1"));
    ASSERT_TRUE(ChooseOperands(program, 4, 4, 1));
    ASSERT_TRUE(guitest::Click(program.Control(IDC_SHR)));
    ASSERT_TRUE(WaitForDec(program, 1, L"9223372036854775807"));
    ExpectRow(program, 1, L"1111'11111111", L"7FFFFFFFFFFFFFFF", L"9223372036854775807");

    struct Case {
        int row;
        RowPopupItem item;
        const wchar_t* literal;
    };
    const Case cases[] = {
        {0, kCopyHexItem, L"0x12C"},
        {0, kCopyDecItem, L"300"},
        {0, kCopyBinItem, L"0b00101100"},
        {4, kCopyHexItem, L"0xFFFFFFFFFFFFFFFF"},
        {4, kCopyDecItem, L"18446744073709551615"},
        {4, kCopyBinItem, L"0b1111111111111111111111111111111111111111111111111111111111111111"},
        {1, kCopyHexItem, L"0x7FFFFFFFFFFFFFFF"},
        {1, kCopyDecItem, L"9223372036854775807"},
        {1, kCopyBinItem, L"0b111111111111"},
        {2, kCopyBinItem, L"0b0000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << ", item " << c.item);
        ASSERT_TRUE(guitest::SetClipboardText(L"before"));
        const Rows before = ReadRows(program);
        ASSERT_TRUE(OpenAndChoose(program, c.row, c.item));
        std::optional<std::wstring> text;
        EXPECT_TRUE(guitest::WaitUntil([&] { return (text = guitest::ClipboardText()) == std::wstring(c.literal); }))
            << "the clipboard holds \"" << FromUtf16(text.value_or(L"(no text)")).GetString() << "\"";
        ExpectRowsUnchanged(program, before);
    }
}

struct PasteCase {
    const wchar_t* text;
    int row;
    const wchar_t* dec;  // null: rejected
};

// Accepted literals go into the row as a committed DEC text, cut to the width; every rejection
// shows the error box and changes nothing.
TEST(MainWindowRowMenuExtras, PasteReadsACodeLiteralOrShowsTheErrorBox) {
    Program program;
    program.WriteSettings(kWidths);
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(TypeInto(program, IDC_DEC3, L"99"));
    ASSERT_TRUE(guitest::Click(program.Control(IDC_RADIO_B2)));
    const PasteCase cases[] = {
        {L"0x1F", 4, L"31"},
        {L"0X1f", 3, L"31"},
        {L"0b1010", 4, L"10"},
        {L"1'000'000", 4, L"1000000"},
        {L"0xFFFF_FFFF_FFFF_FFFF", 4, L"18446744073709551615"},
        {L"42u", 2, L"42"},
        {L"  7  ", 4, L"7"},
        {L"0755", 0, L"237"},
        {L"0x1FF", 0, L"255"},
        // A leading 0 is octal, as in C and C++.
        {L"010", 4, L"8"},
        {L"0755", 4, L"493"},
        {L"0o17", 4, L"15"},
        {L"0O7", 2, L"7"},
        {L"0", 4, L"0"},
        {L"00", 3, L"0"},
        {L"08", 4, nullptr},
        // Text copied from a web page or a document, its spaces around the literal.
        {L"42\u00A0", 4, L"42"},
        {L"\uFEFF0x1F", 4, L"31"},
        {L"0x1F\u200B", 3, L"31"},
        {L"\u2009\u202F0b101 \u00A0", 4, L"5"},
        {L"1\u00A0000", 4, nullptr},
        // Look-alikes of digits: a Cyrillic Ze for 3, full-width 4 and 2.
        {L"1\u0417", 4, nullptr},
        {L"\uFF14\uFF12", 4, nullptr},
        {L"0x", 4, nullptr},
        {L"12a", 4, nullptr},
        {L"-5", 4, nullptr},
        {L"18446744073709551616", 4, nullptr},
        {L"", 4, nullptr},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << FromUtf16(c.text).GetString() << "\" into row " << c.row);
        // A different value first, so that an accepted paste shows.
        ASSERT_TRUE(TypeInto(program, kDecEditIds[c.row], L"3"));
        ASSERT_TRUE(guitest::SetClipboardText(c.text));
        PopupOnScreen shown;
        HWND popup = OpenPopup(program, c.row, &shown);
        ASSERT_TRUE(popup);
        const Rows before = ReadRows(program);
        ASSERT_TRUE(Choose(popup, shown, kPasteItem));
        if (c.dec) {
            ASSERT_TRUE(WaitForDec(program, c.row, c.dec));
            Rows expected = before;
            expected[c.row] = ReadRow(program, c.row);
            ExpectRowsUnchanged(program, expected);
        } else {
            ExpectErrorBox(program);
            ExpectRowsUnchanged(program, before);
        }
    }
    ExpectRow(program, 0, L"11111111", L"FF", L"255");
    ExpectRow(program, 4, L"00000000'00000000'00000000'00000000'00000000'00000000'00000000'00000011", L"3", L"3");
    EXPECT_TRUE(program.IsChecked(IDC_RADIO_B2));
}

// Keeps the clipboard open from this process, as another program may (one that watches the
// clipboard reads it as soon as it changes), until it goes out of scope.
class HeldClipboard {
public:
    HeldClipboard() : m_open(::OpenClipboard(nullptr) != FALSE) {}
    ~HeldClipboard() { Release(); }
    HeldClipboard(const HeldClipboard&) = delete;
    HeldClipboard& operator=(const HeldClipboard&) = delete;
    bool IsOpen() const { return m_open; }
    void Release() {
        if (m_open) ::CloseClipboard();
        m_open = false;
    }

private:
    bool m_open;
};

// Another program holds the clipboard for 2 s, far longer than the program waits for it: the
// program says that the clipboard is busy, not that the number is bad, and changes nothing.
TEST(MainWindowRowMenuExtras, PasteFromAClipboardHeldByAnotherProgramSaysItIsBusy) {
    constexpr DWORD kHeldMs = 2000;
    Program program;
    program.WriteSettings(kWidths);
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(TypeInto(program, IDC_DEC2, L"77"));
    ASSERT_TRUE(guitest::SetClipboardText(L"0x1F"));
    PopupOnScreen shown;
    HWND popup = OpenPopup(program, 2, &shown);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(shown.LooksEnabled(kPasteItem));
    const Rows before = ReadRows(program);
    {
        HeldClipboard held;
        ASSERT_TRUE(held.IsOpen());
        const DWORD start = ::GetTickCount();
        ASSERT_TRUE(Choose(popup, shown, kPasteItem));
        const guitest::MessageBoxSeen box = program.WaitForMessageBox(mainwindow::ErrorCaption());
        ASSERT_TRUE(box.hwnd);
        EXPECT_EQ(guitest::ProgramText(IDS_CLIPBOARD_BUSY), box.text);
        ExpectRowsUnchanged(program, before);
        const DWORD elapsed = ::GetTickCount() - start;
        if (elapsed < kHeldMs) guitest::Pump(kHeldMs - elapsed);
        held.Release();
        // Once the clipboard is free again, the box is still the only effect.
        EXPECT_EQ(std::vector<int>{IDOK}, guitest::MessageBoxButtons(box.hwnd));
        EXPECT_FALSE(::IsWindowEnabled(program.Window()));
        ASSERT_TRUE(guitest::AnswerMessageBox(box.hwnd, IDOK));
        EXPECT_TRUE(guitest::WaitUntil([&] { return ::IsWindowEnabled(program.Window()) != FALSE; }));
    }
    ExpectRowsUnchanged(program, before);
    ExpectRow(program, 2, L"00000000'01001101", L"4D", L"77");
    EXPECT_EQ(std::wstring(L"0x1F"), guitest::ClipboardText().value_or(L"(no text)"));

    // Free again: the same paste goes in.
    popup = OpenPopup(program, 2, &shown);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(Choose(popup, shown, kPasteItem));
    ASSERT_TRUE(WaitForDec(program, 2, L"31"));
}

// The clipboard changes while the popup is open: what it holds when the item is chosen counts.
TEST(MainWindowRowMenuExtras, PasteRefusesABitmapPutOnTheClipboardWhileThePopupWasOpen) {
    Program program;
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(TypeInto(program, IDC_DEC1, L"77"));
    ASSERT_TRUE(guitest::SetClipboardText(L"5"));
    PopupOnScreen shown;
    HWND popup = OpenPopup(program, 1, &shown);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(shown.LooksEnabled(kPasteItem));
    const Rows before = ReadRows(program);
    ASSERT_TRUE(guitest::SetClipboardBitmap());
    ASSERT_TRUE(Choose(popup, shown, kPasteItem));
    ExpectErrorBox(program);
    ExpectRowsUnchanged(program, before);
    ExpectRow(program, 1, L"01001101", L"4D", L"77");
}

}  // namespace
