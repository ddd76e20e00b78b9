// The main window's template as compiled into the program: every control, in tab order, with its
// ID, class, rectangle, text and style bits.
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "res/resource.h"
#include "win32/resources/DialogTemplate.h"
#include "win32/resources/StringTables.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kLabel = kChild | SS_LEFT | WS_GROUP;
constexpr DWORD kPush = kChild | BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kBinButton = kPush | BS_FLAT | BS_RIGHT;
constexpr DWORD kRowMenuButton = kPush | BS_CENTER | BS_VCENTER;
constexpr DWORD kHexBox = kChild | ES_UPPERCASE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kDecBox = kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kParameterBox = kChild | ES_RIGHT | ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kGroupBox = kChild | BS_GROUPBOX;
constexpr DWORD kFirstRadio = kChild | BS_AUTORADIOBUTTON | WS_GROUP;
constexpr DWORD kRadio = kChild | BS_AUTORADIOBUTTON;

const std::vector<ExpectedControl> kMainControls = {
    {IDC_LABEL_BITS, L"STATIC", 12, 7, 16, 8, L"Бит:", kLabel, 0},
    {IDC_LABEL_BIN, L"STATIC", 80, 7, 12, 8, L"BIN", kLabel, 0},
    {IDC_LABEL_HEX, L"STATIC", 153, 7, 14, 8, L"HEX", kLabel, 0},
    {IDC_LABEL_DEC, L"STATIC", 207, 7, 14, 8, L"DEC", kLabel, 0},

    {1005, L"BUTTON", 7, 16, 24, 14, L"8", kPush, 0},
    {1027, L"BUTTON", 34, 16, 99, 14, L"", kBinButton, 0},
    {1007, L"EDIT", 137, 16, 45, 14, L"", kHexBox, WS_EX_RIGHT},
    {1008, L"EDIT", 188, 16, 53, 14, L"", kDecBox, WS_EX_RIGHT},
    {1110, L"BUTTON", 243, 17, 12, 11, L"x", kRowMenuButton, 0},

    {1009, L"BUTTON", 7, 32, 24, 14, L"8", kPush, 0},
    {1028, L"BUTTON", 33, 32, 99, 14, L"", kBinButton, 0},
    {1011, L"EDIT", 137, 32, 45, 14, L"", kHexBox, WS_EX_RIGHT},
    {1012, L"EDIT", 188, 32, 53, 14, L"", kDecBox, WS_EX_RIGHT},
    {1111, L"BUTTON", 243, 33, 12, 11, L"x", kRowMenuButton, 0},

    {1013, L"BUTTON", 7, 48, 24, 14, L"8", kPush, 0},
    {1029, L"BUTTON", 34, 48, 99, 14, L"", kBinButton, 0},
    {1015, L"EDIT", 137, 48, 45, 14, L"", kHexBox, WS_EX_RIGHT},
    {1016, L"EDIT", 188, 48, 53, 14, L"", kDecBox, WS_EX_RIGHT},
    {1112, L"BUTTON", 243, 49, 12, 11, L"x", kRowMenuButton, 0},

    {1014, L"BUTTON", 7, 64, 24, 14, L"8", kPush, 0},
    {1031, L"BUTTON", 34, 64, 99, 14, L"", kBinButton, 0},
    {1017, L"EDIT", 137, 64, 45, 14, L"", kHexBox, WS_EX_RIGHT},
    {1030, L"EDIT", 188, 64, 53, 14, L"", kDecBox, WS_EX_RIGHT},
    {1113, L"BUTTON", 243, 66, 12, 11, L"x", kRowMenuButton, 0},

    {1032, L"BUTTON", 7, 80, 24, 14, L"8", kPush, 0},
    {1035, L"BUTTON", 34, 80, 99, 14, L"", kBinButton, 0},
    {1033, L"EDIT", 137, 80, 45, 14, L"", kHexBox, WS_EX_RIGHT},
    {1034, L"EDIT", 188, 80, 53, 14, L"", kDecBox, WS_EX_RIGHT},
    {1114, L"BUTTON", 243, 82, 12, 11, L"x", kRowMenuButton, 0},

    {1018, L"BUTTON", 7, 97, 27, 65, L" A ", kGroupBox, 0},
    {1019, L"BUTTON", 13, 108, 19, 10, L"1", kFirstRadio, 0},
    {1020, L"BUTTON", 13, 118, 19, 10, L"2", kRadio, 0},
    {1021, L"BUTTON", 13, 128, 19, 10, L"3", kRadio, 0},
    {1039, L"BUTTON", 13, 138, 19, 10, L"4", kRadio, 0},
    {1040, L"BUTTON", 13, 148, 19, 10, L"5", kRadio, 0},

    {IDC_STATIC, L"BUTTON", 37, 98, 27, 65, L" B ", kGroupBox, 0},
    {1041, L"BUTTON", 43, 108, 19, 10, L"1", kFirstRadio, 0},
    {1042, L"BUTTON", 43, 118, 19, 10, L"2", kRadio, 0},
    {1043, L"BUTTON", 43, 128, 19, 10, L"3", kRadio, 0},
    {1044, L"BUTTON", 43, 138, 19, 10, L"4", kRadio, 0},
    {1045, L"BUTTON", 43, 148, 19, 10, L"5", kRadio, 0},

    {IDC_STATIC, L"BUTTON", 68, 98, 27, 65, L" C ", kGroupBox, 0},
    {1046, L"BUTTON", 73, 108, 20, 10, L"1", kFirstRadio, 0},
    {1047, L"BUTTON", 73, 118, 20, 10, L"2", kRadio, 0},
    {1048, L"BUTTON", 73, 128, 20, 10, L"3", kRadio, 0},
    {1049, L"BUTTON", 73, 138, 20, 10, L"4", kRadio, 0},
    {1050, L"BUTTON", 73, 148, 20, 10, L"5", kRadio, 0},

    {1022, L"BUTTON", 99, 97, 156, 66, L" Команда: ", kGroupBox, 0},
    {1023, L"BUTTON", 136, 116, 23, 14, L"<<", kPush, 0},
    {1024, L"BUTTON", 161, 116, 23, 14, L">>", kPush, 0},
    {1025, L"BUTTON", 109, 140, 23, 14, L"AND", kPush, 0},
    {1026, L"BUTTON", 135, 140, 23, 14, L"OR", kPush, 0},
    {IDC_LABEL_OPERANDS, L"STATIC", 7, 170, 112, 8, L"\"A\" команда \"B\" результат в \"С\"", kLabel, 0},
    {1051, L"BUTTON", 161, 140, 23, 14, L"XOR", kPush, 0},
    {IDC_GROUP_SHIFT, L"BUTTON", 105, 107, 83, 27, L" Сдвиг: ", kGroupBox, 0},
    {1115, L"EDIT", 110, 116, 23, 14, L"", kParameterBox, 0},
    {IDC_GROUP_BIT_COUNT, L"BUTTON", 191, 107, 60, 27, L" Бит: ", kGroupBox, 0},
    {1117, L"EDIT", 195, 116, 23, 14, L"", kParameterBox, 0},
    {1052, L"BUTTON", 221, 116, 23, 14, L"Copy", kPush, 0},
    {IDC_LABEL_HELP, L"STATIC", 159, 170, 42, 8, L"F1 - помощь", kLabel, 0},
    {IDC_STATIC, L"BUTTON", 191, 132, 60, 28, L"", kGroupBox, 0},
    {1118, L"EDIT", 195, 141, 23, 14, L"", kParameterBox, 0},
    {1105, L"BUTTON", 221, 138, 13, 11, L"+", kPush, 0},
    {1119, L"BUTTON", 235, 138, 13, 11, L"*", kPush, 0},
    {1106, L"BUTTON", 221, 149, 13, 11, L"-", kPush, 0},
    {1121, L"BUTTON", 235, 149, 13, 11, L"/", kPush, 0},
};

TEST(MainTemplate, FrameSizeFontAndStyles) {
    DialogTemplate t = LoadDialogTemplate(IDD_TRELVIK_DIALOG);
    ASSERT_TRUE(t.found);
    EXPECT_EQ(t.cx, 262);
    EXPECT_EQ(t.cy, 185);
    EXPECT_EQ(t.fontName, L"MS Shell Dlg");
    EXPECT_EQ(t.pointSize, 8);
    EXPECT_EQ(t.caption, L"");
    EXPECT_EQ(t.style, static_cast<DWORD>(DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_VISIBLE | WS_CAPTION |
                                          WS_SYSMENU));
    EXPECT_EQ(t.exStyle, static_cast<DWORD>(WS_EX_APPWINDOW));
    EXPECT_FALSE(t.style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
}

TEST(MainTemplate, EveryControlInTabOrder) {
    DialogTemplate t = LoadDialogTemplate(IDD_TRELVIK_DIALOG);
    ASSERT_TRUE(t.found);
    ExpectControls(t, kMainControls);
}

TEST(MainTemplate, NoDefaultButtonAndNoDuplicateIds) {
    DialogTemplate t = LoadDialogTemplate(IDD_TRELVIK_DIALOG);
    ASSERT_TRUE(t.found);
    std::set<int> ids;
    for (const TemplateItem& item : t.items) {
        if (item.className == L"BUTTON") {
            EXPECT_NE(item.style & BS_TYPEMASK, static_cast<DWORD>(BS_DEFPUSHBUTTON)) << item.id;
        }
        if (item.id != IDC_STATIC) {
            EXPECT_TRUE(ids.insert(item.id).second) << "duplicate ID " << item.id;
        }
        EXPECT_NE(item.id, IDOK);
        EXPECT_NE(item.id, IDCANCEL);
    }
}

const std::vector<ExpectedControl> kKeypadControls = {
    {1028, L"EDIT", 23, 7, 72, 14, L"", kChild | ES_CENTER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0},
    {1029, L"BUTTON", 7, 26, 20, 14, L"1", kPush, 0},
    {1030, L"BUTTON", 37, 26, 20, 14, L"2", kPush, 0},
    {1031, L"BUTTON", 64, 26, 20, 14, L"3", kPush, 0},
    {1032, L"BUTTON", 92, 26, 20, 14, L"4", kPush, 0},
    {1033, L"BUTTON", 7, 43, 20, 14, L"5", kPush, 0},
    {1034, L"BUTTON", 37, 43, 20, 14, L"6", kPush, 0},
    {1035, L"BUTTON", 64, 43, 20, 14, L"7", kPush, 0},
    {1036, L"BUTTON", 92, 43, 20, 14, L"8", kPush, 0},
    {1037, L"BUTTON", 37, 60, 20, 14, L"9", kPush, 0},
    {1038, L"BUTTON", 64, 60, 20, 14, L"0", kPush, 0},
    {1039, L"BUTTON", 7, 79, 20, 14, L"A", kPush, 0},
    {1040, L"BUTTON", 37, 79, 20, 14, L"B", kPush, 0},
    {1041, L"BUTTON", 64, 79, 20, 14, L"C", kPush, 0},
    {1042, L"BUTTON", 92, 79, 20, 14, L"D", kPush, 0},
    {1043, L"BUTTON", 37, 96, 20, 14, L"E", kPush, 0},
    {1044, L"BUTTON", 64, 96, 20, 14, L"F", kPush, 0},
    {1117, L"BUTTON", 7, 117, 50, 14, L"ОК", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
    {IDCANCEL, L"BUTTON", 62, 117, 50, 14, L"Отмена", kPush, 0},
};

TEST(KeypadTemplate, FrameAndEveryControlInTabOrder) {
    DialogTemplate t = LoadDialogTemplate(IDD_VIRTKEY);
    ASSERT_TRUE(t.found);
    EXPECT_EQ(t.cx, 119);
    EXPECT_EQ(t.cy, 138);
    EXPECT_EQ(t.caption, L"Dialog");
    EXPECT_EQ(t.fontName, L"MS Shell Dlg");
    EXPECT_EQ(t.pointSize, 8);
    EXPECT_EQ(t.exStyle, 0u);
    EXPECT_EQ(t.style, static_cast<DWORD>(DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU));
    ExpectControls(t, kKeypadControls);
}

TEST(ProgramResources, IconStringAndManifest) {
    EXPECT_NE(FindResourceW(nullptr, MAKEINTRESOURCEW(IDR_MAINFRAME), reinterpret_cast<LPCWSTR>(RT_GROUP_ICON)),
              nullptr);
    EXPECT_EQ(RussianText(IDS_ABOUTBOX), L"&О проекте Trelvik...");
    // The message boxes' texts, which the program and its window tests read from the table.
    const std::pair<UINT, const wchar_t*> messages[] = {
        {IDS_ERROR_CAPTION, L"Ошибка!"},
        {IDS_BAD_NUMBER, L"Введите правильное число!"},
        {IDS_BAD_WIDTH, L"Число должно быть от 2 до 64"},
        {IDS_CLIPBOARD_BUSY, L"Буфер обмена занят другой программой. Попробуйте ещё раз."},
    };
    for (const auto& message : messages) EXPECT_EQ(message.second, RussianText(message.first)) << message.first;
    HRSRC manifest = FindResourceW(nullptr, MAKEINTRESOURCEW(1), reinterpret_cast<LPCWSTR>(RT_MANIFEST));
    ASSERT_NE(manifest, nullptr);
    std::string xml(static_cast<const char*>(LockResource(LoadResource(nullptr, manifest))),
                    SizeofResource(nullptr, manifest));
    EXPECT_NE(xml.find("level=\"asInvoker\""), std::string::npos);
    EXPECT_EQ(xml.find("Common-Controls"), std::string::npos);
}

}  // namespace
