// The width dialog's and the bit editor's templates as compiled into the program: every control,
// in tab order, with its ID, class, rectangle, text and style bits.
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "dialogs/CEditBin.h"
#include "res/resource.h"
#include "win32/resources/DialogTemplate.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kPush = kChild | BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kBitLabel = kChild | SS_CENTER | WS_GROUP;
constexpr DWORD kBitCheck = kChild | BS_AUTOCHECKBOX | WS_TABSTOP;

void ExpectNoDefaultButton(const DialogTemplate& t) {
    for (const TemplateItem& item : t.items) {
        if (item.className == L"BUTTON") {
            EXPECT_NE(item.style & BS_TYPEMASK, static_cast<DWORD>(BS_DEFPUSHBUTTON)) << item.id;
        }
    }
}

TEST(WidthTemplate, FrameAndEveryControlInTabOrder) {
    DialogTemplate t = LoadDialogTemplate(IDD_INPUT_INT);
    ASSERT_TRUE(t.found);
    EXPECT_EQ(t.cx, 126);
    EXPECT_EQ(t.cy, 55);
    EXPECT_EQ(t.caption, L"");
    EXPECT_EQ(t.fontName, L"MS Shell Dlg");
    EXPECT_EQ(t.pointSize, 8);
    EXPECT_EQ(t.exStyle, 0u);
    // No title bar, so no caption and no system menu; the dialog places nothing itself.
    EXPECT_EQ(t.style, static_cast<DWORD>(DS_SETFONT | DS_MODALFRAME | WS_POPUP));
    ExpectControls(t, {
                          {1028, L"EDIT", 36, 7, 52, 14, L"",
                           kChild | ES_LEFT | ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
                          {1029, L"BUTTON", 7, 34, 50, 14, L"Сохранить", kPush},
                          {IDCANCEL, L"BUTTON", 69, 34, 50, 14, L"Отмена", kPush},
                      });
    ExpectNoDefaultButton(t);
}

// The two ID tables, position by position (bit 63 first), as the program's numbers are fixed.
constexpr int kLabelIds[64] = {
    1057, 1054, 1053, 1052, 1051, 1050, 1049, 1048, 1070, 1069, 1068, 1067, 1066, 1065, 1064, 1063,
    1086, 1085, 1084, 1083, 1082, 1081, 1080, 1079, 1102, 1101, 1100, 1099, 1098, 1097, 1096, 1095,
    1166, 1181, 1180, 1179, 1178, 1177, 1176, 1175, 1197, 1196, 1195, 1194, 1193, 1192, 1191, 1190,
    1213, 1212, 1211, 1210, 1209, 1208, 1207, 1206, 1229, 1228, 1227, 1226, 1225, 1224, 1223, 1222,
};
constexpr int kCheckIds[64] = {
    1039, 1040, 1041, 1042, 1043, 1044, 1045, 1046, 1047, 1055, 1056, 1058, 1059, 1060, 1061, 1062,
    1071, 1072, 1073, 1074, 1075, 1076, 1077, 1078, 1087, 1088, 1089, 1090, 1091, 1092, 1093, 1094,
    1167, 1168, 1169, 1170, 1171, 1172, 1173, 1174, 1182, 1183, 1184, 1185, 1186, 1187, 1188, 1189,
    1198, 1199, 1200, 1201, 1202, 1203, 1204, 1205, 1214, 1215, 1216, 1217, 1218, 1219, 1220, 1221,
};

TEST(BitEditorTemplate, TheDialogsTablesHoldTheProgramsIds) {
    for (int p = 0; p < 64; ++p) {
        EXPECT_EQ(kLabelIds[p], CEditBin::kBitLabelIds[p]) << "label of position " << p;
        EXPECT_EQ(kCheckIds[p], CEditBin::kBitCheckIds[p]) << "check box of position " << p;
    }
}

// Labels at 0, 9, 19, 27, 37, 46, 55, 63 from each group's origin, boxes every 9 units; bit 0's
// label and box sit one unit further right than the rule gives.
ExpectedControl Label(int p) {
    static constexpr int kOffsets[8] = {0, 9, 19, 27, 37, 46, 55, 63};
    const int x = 7 + 75 * (p / 8) + kOffsets[p % 8] + (p == 63 ? 1 : 0);
    return {kLabelIds[p], L"STATIC", x, 7, 8, 8, std::wstring(1, static_cast<wchar_t>(L'7' - p % 8)), kBitLabel};
}

ExpectedControl Check(int p) {
    const int x = 7 + 75 * (p / 8) + 9 * (p % 8) + (p == 63 ? 1 : 0);
    return {kCheckIds[p], L"BUTTON", x, 16, 8, 10, L"", kBitCheck};
}

void AddGroup(std::vector<ExpectedControl>& list, int group, bool firstLabelPlaced) {
    for (int p = 8 * group + (firstLabelPlaced ? 1 : 0); p < 8 * group + 8; ++p) list.push_back(Label(p));
    for (int p = 8 * group; p < 8 * group + 8; ++p) list.push_back(Check(p));
}

TEST(BitEditorTemplate, FrameAndEveryControlInTabOrder) {
    DialogTemplate t = LoadDialogTemplate(IDD_EDIT_BIN);
    ASSERT_TRUE(t.found);
    EXPECT_EQ(t.cx, 611);
    EXPECT_EQ(t.cy, 54);
    EXPECT_EQ(t.caption, L"");
    EXPECT_EQ(t.fontName, L"MS Shell Dlg");
    EXPECT_EQ(t.pointSize, 8);
    EXPECT_EQ(t.exStyle, 0u);
    EXPECT_EQ(t.style, static_cast<DWORD>(DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU));

    std::vector<ExpectedControl> expected = {Label(0), {IDCANCEL, L"BUTTON", 69, 33, 50, 14, L"Отмена", kPush}};
    for (int group = 0; group < 4; ++group) AddGroup(expected, group, group == 0);
    expected.push_back({1103, L"BUTTON", 7, 33, 50, 14, L"Сохранить", kPush});
    expected.push_back(Label(32));
    for (int group = 4; group < 8; ++group) AddGroup(expected, group, group == 4);
    expected.push_back({1105, L"BUTTON", 127, 33, 12, 14, L"+", kPush});
    expected.push_back({1106, L"BUTTON", 141, 33, 12, 14, L"-", kPush});
    ExpectControls(t, expected);
    ExpectNoDefaultButton(t);

    std::set<int> ids;
    for (const TemplateItem& item : t.items) EXPECT_TRUE(ids.insert(item.id).second) << "duplicate ID " << item.id;
    // A few places worked out by hand, independent of the helpers that build the list.
    const struct {
        int id, x, y;
    } corners[] = {{1057, 7, 7},   {1039, 7, 16},   {1166, 307, 7}, {1167, 307, 16},
                   {1223, 587, 7}, {1220, 586, 16}, {1222, 596, 7}, {1221, 596, 16}};
    for (const auto& corner : corners) {
        bool found = false;
        for (const TemplateItem& item : t.items) {
            if (item.id != corner.id) continue;
            found = true;
            EXPECT_EQ(corner.x, item.x) << corner.id;
            EXPECT_EQ(corner.y, item.y) << corner.id;
        }
        EXPECT_TRUE(found) << corner.id;
    }
}

}  // namespace
