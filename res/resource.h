// Every resource and control ID of the program, shared by the .rc files and the code.
#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Resources
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_TRELVIK_DIALOG 102
#define IDR_MAINFRAME 128
#define IDD_INPUT_INT 129
#define IDD_EDIT_BIN 130
#define IDR_ROW_MENU 131
#define IDD_VIRTKEY 132
#define IDD_KEYCODE 133

// Texts of the string tables (strings_russian.rc, strings_english.rc): message boxes
#define IDS_ERROR_CAPTION 200
#define IDS_BAD_NUMBER 201
#define IDS_BAD_WIDTH 202
#define IDS_CLIPBOARD_BUSY 203

// Texts: the program's menu items
#define IDS_MENU_KEYCODE 210
#define IDS_MENU_VIRTKEY 211
#define IDS_MENU_ONTOP 212
#define IDS_MENU_SIGNEDDEC 213
#define IDS_MENU_ENGLISH 214
#define IDS_MENU_HISTORY 215

// Texts: the main window, its row menu, its value tips (2000..2199)
#define IDS_MAIN_BITS_LABEL 2000
#define IDS_MAIN_COMMAND_GROUP 2001
#define IDS_MAIN_OPERANDS_LABEL 2002
#define IDS_MAIN_SHIFT_GROUP 2003
#define IDS_MAIN_BIT_COUNT_GROUP 2004
#define IDS_MAIN_HELP_LABEL 2005
// The row popup's items, in their order
#define IDS_ROW_MENU_CLEAR 2016
#define IDS_ROW_MENU_FILL 2017
#define IDS_ROW_MENU_INVERT 2018
#define IDS_ROW_MENU_REVERSE_BYTES 2019
#define IDS_ROW_MENU_REVERSE_BITS 2020
#define IDS_ROW_MENU_COPY_HEX 2021
#define IDS_ROW_MENU_COPY_DEC 2022
#define IDS_ROW_MENU_COPY_BIN 2023
#define IDS_ROW_MENU_PASTE 2024
#define IDS_ROW_MENU_FLOAT 2025

// Texts: the other windows and their controls (2200..2499)
#define IDS_ABOUT_CAPTION 2200

// Texts: accessible names (2500..2799)

// Texts: history steps and the history window (2800..2899)

// Main dialog (102): column labels ("Бит:" over the width buttons)
#define IDC_LABEL_BITS 1122
#define IDC_LABEL_BIN 1036
#define IDC_LABEL_HEX 1037
#define IDC_LABEL_DEC 1038

// Main dialog: row controls, rows 0..4
#define IDC_WIDTH0 1005
#define IDC_WIDTH1 1009
#define IDC_WIDTH2 1013
#define IDC_WIDTH3 1014
#define IDC_WIDTH4 1032
#define IDC_BIN0 1027
#define IDC_BIN1 1028
#define IDC_BIN2 1029
#define IDC_BIN3 1031
#define IDC_BIN4 1035
#define IDC_HEX0 1007
#define IDC_HEX1 1011
#define IDC_HEX2 1015
#define IDC_HEX3 1017
#define IDC_HEX4 1033
#define IDC_DEC0 1008
#define IDC_DEC1 1012
#define IDC_DEC2 1016
#define IDC_DEC3 1030
#define IDC_DEC4 1034
#define IDC_ROWMENU0 1110
#define IDC_ROWMENU1 1111
#define IDC_ROWMENU2 1112
#define IDC_ROWMENU3 1113
#define IDC_ROWMENU4 1114

// Main dialog: operand columns " A ", " B ", " C "
#define IDC_GROUP_A 1018
#define IDC_RADIO_A0 1019
#define IDC_RADIO_A1 1020
#define IDC_RADIO_A2 1021
#define IDC_RADIO_A3 1039
#define IDC_RADIO_A4 1040
#define IDC_RADIO_B0 1041
#define IDC_RADIO_B1 1042
#define IDC_RADIO_B2 1043
#define IDC_RADIO_B3 1044
#define IDC_RADIO_B4 1045
#define IDC_RADIO_C0 1046
#define IDC_RADIO_C1 1047
#define IDC_RADIO_C2 1048
#define IDC_RADIO_C3 1049
#define IDC_RADIO_C4 1050

// Main dialog: command area
#define IDC_GROUP_COMMAND 1022
#define IDC_SHL 1023
#define IDC_SHR 1024
#define IDC_AND 1025
#define IDC_OR 1026
#define IDC_XOR 1051
#define IDC_COPY 1052
#define IDC_ADD 1105
#define IDC_SUB 1106
#define IDC_MUL 1119
#define IDC_DIV 1121
#define IDC_SHIFT_COUNT 1115
#define IDC_BIT_COUNT 1117
#define IDC_CONSTANT 1118
// The command area's texts: the groups " Сдвиг: " and " Бит: " and the two lines below it
#define IDC_GROUP_SHIFT 1123
#define IDC_GROUP_BIT_COUNT 1124
#define IDC_LABEL_OPERANDS 1125
#define IDC_LABEL_HELP 1126

// Row popup menu (131)
#define ID_ROW_CLEAR 32774
#define ID_ROW_FILL 32775
#define ID_ROW_INVERT 32776
// Added to the row popup when it is shown, after the three items of the resource
#define ID_ROW_REVERSE_BYTES 32777
#define ID_ROW_REVERSE_BITS 32778
#define ID_ROW_COPY_HEX 32779
#define ID_ROW_COPY_DEC 32780
#define ID_ROW_COPY_BIN 32781
#define ID_ROW_PASTE 32782

// Items added to the main window's system menu
#define IDM_ABOUTBOX 16
#define IDM_VIRTKEY 17
#define IDM_KEYCODE 18
#define IDM_ONTOP 19
#define IDM_SIGNEDDEC 20
#define IDM_ENGLISH 22

// Character code table (133)
#define IDC_KEYCODE_LIST 1118

// About and help (100)
#define IDC_ABOUT_SITE 1107
#define IDC_ABOUT_MAIL 1108
#define IDC_ABOUT_HELP 1109
// The program's icon, named for a screen reader.
#define IDC_ABOUT_ICON 1120

// Keypad (132)
#define IDC_KEYPAD_TEXT 1028
// Keys in the order of their characters: the keypad appends key - IDC_KEYPAD_KEY_1's character.
#define IDC_KEYPAD_KEY_1 1029
#define IDC_KEYPAD_KEY_2 1030
#define IDC_KEYPAD_KEY_3 1031
#define IDC_KEYPAD_KEY_4 1032
#define IDC_KEYPAD_KEY_5 1033
#define IDC_KEYPAD_KEY_6 1034
#define IDC_KEYPAD_KEY_7 1035
#define IDC_KEYPAD_KEY_8 1036
#define IDC_KEYPAD_KEY_9 1037
#define IDC_KEYPAD_KEY_0 1038
#define IDC_KEYPAD_KEY_A 1039
#define IDC_KEYPAD_KEY_B 1040
#define IDC_KEYPAD_KEY_C 1041
#define IDC_KEYPAD_KEY_D 1042
#define IDC_KEYPAD_KEY_E 1043
#define IDC_KEYPAD_KEY_F 1044
#define IDC_KEYPAD_OK 1117

// Width input (129)
#define IDC_INPUT_INT_TEXT 1028
#define IDC_INPUT_INT_SAVE 1029

// Bit editor (130): a label and a check box per bit, bit 63 at the left
#define IDC_EDIT_BIN_SAVE 1103
#define IDC_EDIT_BIN_SET_ALL 1105
#define IDC_EDIT_BIN_CLEAR_ALL 1106
#define IDC_BIT_LABEL_63 1057
#define IDC_BIT_LABEL_62 1054
#define IDC_BIT_LABEL_61 1053
#define IDC_BIT_LABEL_60 1052
#define IDC_BIT_LABEL_59 1051
#define IDC_BIT_LABEL_58 1050
#define IDC_BIT_LABEL_57 1049
#define IDC_BIT_LABEL_56 1048
#define IDC_BIT_LABEL_55 1070
#define IDC_BIT_LABEL_54 1069
#define IDC_BIT_LABEL_53 1068
#define IDC_BIT_LABEL_52 1067
#define IDC_BIT_LABEL_51 1066
#define IDC_BIT_LABEL_50 1065
#define IDC_BIT_LABEL_49 1064
#define IDC_BIT_LABEL_48 1063
#define IDC_BIT_LABEL_47 1086
#define IDC_BIT_LABEL_46 1085
#define IDC_BIT_LABEL_45 1084
#define IDC_BIT_LABEL_44 1083
#define IDC_BIT_LABEL_43 1082
#define IDC_BIT_LABEL_42 1081
#define IDC_BIT_LABEL_41 1080
#define IDC_BIT_LABEL_40 1079
#define IDC_BIT_LABEL_39 1102
#define IDC_BIT_LABEL_38 1101
#define IDC_BIT_LABEL_37 1100
#define IDC_BIT_LABEL_36 1099
#define IDC_BIT_LABEL_35 1098
#define IDC_BIT_LABEL_34 1097
#define IDC_BIT_LABEL_33 1096
#define IDC_BIT_LABEL_32 1095
#define IDC_BIT_LABEL_31 1166
#define IDC_BIT_LABEL_30 1181
#define IDC_BIT_LABEL_29 1180
#define IDC_BIT_LABEL_28 1179
#define IDC_BIT_LABEL_27 1178
#define IDC_BIT_LABEL_26 1177
#define IDC_BIT_LABEL_25 1176
#define IDC_BIT_LABEL_24 1175
#define IDC_BIT_LABEL_23 1197
#define IDC_BIT_LABEL_22 1196
#define IDC_BIT_LABEL_21 1195
#define IDC_BIT_LABEL_20 1194
#define IDC_BIT_LABEL_19 1193
#define IDC_BIT_LABEL_18 1192
#define IDC_BIT_LABEL_17 1191
#define IDC_BIT_LABEL_16 1190
#define IDC_BIT_LABEL_15 1213
#define IDC_BIT_LABEL_14 1212
#define IDC_BIT_LABEL_13 1211
#define IDC_BIT_LABEL_12 1210
#define IDC_BIT_LABEL_11 1209
#define IDC_BIT_LABEL_10 1208
#define IDC_BIT_LABEL_9 1207
#define IDC_BIT_LABEL_8 1206
#define IDC_BIT_LABEL_7 1229
#define IDC_BIT_LABEL_6 1228
#define IDC_BIT_LABEL_5 1227
#define IDC_BIT_LABEL_4 1226
#define IDC_BIT_LABEL_3 1225
#define IDC_BIT_LABEL_2 1224
#define IDC_BIT_LABEL_1 1223
#define IDC_BIT_LABEL_0 1222
#define IDC_BIT_CHECK_63 1039
#define IDC_BIT_CHECK_62 1040
#define IDC_BIT_CHECK_61 1041
#define IDC_BIT_CHECK_60 1042
#define IDC_BIT_CHECK_59 1043
#define IDC_BIT_CHECK_58 1044
#define IDC_BIT_CHECK_57 1045
#define IDC_BIT_CHECK_56 1046
#define IDC_BIT_CHECK_55 1047
#define IDC_BIT_CHECK_54 1055
#define IDC_BIT_CHECK_53 1056
#define IDC_BIT_CHECK_52 1058
#define IDC_BIT_CHECK_51 1059
#define IDC_BIT_CHECK_50 1060
#define IDC_BIT_CHECK_49 1061
#define IDC_BIT_CHECK_48 1062
#define IDC_BIT_CHECK_47 1071
#define IDC_BIT_CHECK_46 1072
#define IDC_BIT_CHECK_45 1073
#define IDC_BIT_CHECK_44 1074
#define IDC_BIT_CHECK_43 1075
#define IDC_BIT_CHECK_42 1076
#define IDC_BIT_CHECK_41 1077
#define IDC_BIT_CHECK_40 1078
#define IDC_BIT_CHECK_39 1087
#define IDC_BIT_CHECK_38 1088
#define IDC_BIT_CHECK_37 1089
#define IDC_BIT_CHECK_36 1090
#define IDC_BIT_CHECK_35 1091
#define IDC_BIT_CHECK_34 1092
#define IDC_BIT_CHECK_33 1093
#define IDC_BIT_CHECK_32 1094
#define IDC_BIT_CHECK_31 1167
#define IDC_BIT_CHECK_30 1168
#define IDC_BIT_CHECK_29 1169
#define IDC_BIT_CHECK_28 1170
#define IDC_BIT_CHECK_27 1171
#define IDC_BIT_CHECK_26 1172
#define IDC_BIT_CHECK_25 1173
#define IDC_BIT_CHECK_24 1174
#define IDC_BIT_CHECK_23 1182
#define IDC_BIT_CHECK_22 1183
#define IDC_BIT_CHECK_21 1184
#define IDC_BIT_CHECK_20 1185
#define IDC_BIT_CHECK_19 1186
#define IDC_BIT_CHECK_18 1187
#define IDC_BIT_CHECK_17 1188
#define IDC_BIT_CHECK_16 1189
#define IDC_BIT_CHECK_15 1198
#define IDC_BIT_CHECK_14 1199
#define IDC_BIT_CHECK_13 1200
#define IDC_BIT_CHECK_12 1201
#define IDC_BIT_CHECK_11 1202
#define IDC_BIT_CHECK_10 1203
#define IDC_BIT_CHECK_9 1204
#define IDC_BIT_CHECK_8 1205
#define IDC_BIT_CHECK_7 1214
#define IDC_BIT_CHECK_6 1215
#define IDC_BIT_CHECK_5 1216
#define IDC_BIT_CHECK_4 1217
#define IDC_BIT_CHECK_3 1218
#define IDC_BIT_CHECK_2 1219
#define IDC_BIT_CHECK_1 1220
#define IDC_BIT_CHECK_0 1221

// Floating-point view (134), from the row popup's item after "Вставить"
#define IDD_FLOAT_VIEW 134
#define ID_ROW_FLOAT 32783
#define IDC_FLOAT_SIGN 1230
#define IDC_FLOAT_EXPONENT 1231
#define IDC_FLOAT_FRACTION 1232
#define IDC_FLOAT_KIND 1233
#define IDC_FLOAT_SHORTEST 1234
#define IDC_FLOAT_EXACT 1235
#define IDC_FLOAT_NEW_TEXT 1236

// History window (135), from the system menu's item after "DEC со знаком"
#define IDD_HISTORY 135
#define IDM_HISTORY 21
#define IDC_HISTORY_LIST 1240
#define IDC_HISTORY_COPY 1241
