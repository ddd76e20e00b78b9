// Every resource and control ID of the program, shared by the .rc files and the code.
#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Resources
#define IDD_ABOUTBOX            100
#define IDS_ABOUTBOX            101
#define IDD_TRELVIK_DIALOG      102
#define IDR_MAINFRAME           128
#define IDD_INPUT_INT           129
#define IDD_EDIT_BIN            130
#define IDR_ROW_MENU            131
#define IDD_VIRTKEY             132
#define IDD_KEYCODE             133

// Main dialog (102): column labels
#define IDC_LABEL_BIN           1036
#define IDC_LABEL_HEX           1037
#define IDC_LABEL_DEC           1038

// Main dialog: row controls, rows 0..4
#define IDC_WIDTH0              1005
#define IDC_WIDTH1              1009
#define IDC_WIDTH2              1013
#define IDC_WIDTH3              1014
#define IDC_WIDTH4              1032
#define IDC_BIN0                1027
#define IDC_BIN1                1028
#define IDC_BIN2                1029
#define IDC_BIN3                1031
#define IDC_BIN4                1035
#define IDC_HEX0                1007
#define IDC_HEX1                1011
#define IDC_HEX2                1015
#define IDC_HEX3                1017
#define IDC_HEX4                1033
#define IDC_DEC0                1008
#define IDC_DEC1                1012
#define IDC_DEC2                1016
#define IDC_DEC3                1030
#define IDC_DEC4                1034
#define IDC_ROWMENU0            1110
#define IDC_ROWMENU1            1111
#define IDC_ROWMENU2            1112
#define IDC_ROWMENU3            1113
#define IDC_ROWMENU4            1114

// Main dialog: operand columns " A ", " B ", " C "
#define IDC_GROUP_A             1018
#define IDC_RADIO_A0            1019
#define IDC_RADIO_A1            1020
#define IDC_RADIO_A2            1021
#define IDC_RADIO_A3            1039
#define IDC_RADIO_A4            1040
#define IDC_RADIO_B0            1041
#define IDC_RADIO_B1            1042
#define IDC_RADIO_B2            1043
#define IDC_RADIO_B3            1044
#define IDC_RADIO_B4            1045
#define IDC_RADIO_C0            1046
#define IDC_RADIO_C1            1047
#define IDC_RADIO_C2            1048
#define IDC_RADIO_C3            1049
#define IDC_RADIO_C4            1050

// Main dialog: command area
#define IDC_GROUP_COMMAND       1022
#define IDC_SHL                 1023
#define IDC_SHR                 1024
#define IDC_AND                 1025
#define IDC_OR                  1026
#define IDC_XOR                 1051
#define IDC_COPY                1052
#define IDC_ADD                 1105
#define IDC_SUB                 1106
#define IDC_MUL                 1119
#define IDC_DIV                 1121
#define IDC_SHIFT_COUNT         1115
#define IDC_BIT_COUNT           1117
#define IDC_CONSTANT            1118

// Row popup menu (131)
#define ID_ROW_CLEAR            32774
#define ID_ROW_FILL             32775
#define ID_ROW_INVERT           32776

// Items added to the main window's system menu
#define IDM_ABOUTBOX            16
#define IDM_VIRTKEY             17
#define IDM_KEYCODE             18

// Character code table (133)
#define IDC_KEYCODE_LIST        1118

// About and help (100)
#define IDC_ABOUT_SITE          1107
#define IDC_ABOUT_MAIL          1108
#define IDC_ABOUT_HELP          1109

// Keypad (132)
#define IDC_KEYPAD_TEXT         1028
// Keys in the order of their characters: the keypad appends key - IDC_KEYPAD_KEY_1's character.
#define IDC_KEYPAD_KEY_1        1029
#define IDC_KEYPAD_KEY_2        1030
#define IDC_KEYPAD_KEY_3        1031
#define IDC_KEYPAD_KEY_4        1032
#define IDC_KEYPAD_KEY_5        1033
#define IDC_KEYPAD_KEY_6        1034
#define IDC_KEYPAD_KEY_7        1035
#define IDC_KEYPAD_KEY_8        1036
#define IDC_KEYPAD_KEY_9        1037
#define IDC_KEYPAD_KEY_0        1038
#define IDC_KEYPAD_KEY_A        1039
#define IDC_KEYPAD_KEY_B        1040
#define IDC_KEYPAD_KEY_C        1041
#define IDC_KEYPAD_KEY_D        1042
#define IDC_KEYPAD_KEY_E        1043
#define IDC_KEYPAD_KEY_F        1044
#define IDC_KEYPAD_OK           1117
