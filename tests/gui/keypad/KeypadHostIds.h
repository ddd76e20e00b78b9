// IDs of the host dialog template in KeypadHost.rc.
#pragma once

#define IDD_KEYPAD_HOST 300

#define IDC_HOST_OTHER 1001
#define IDC_HOST_HEX 1015
#define IDC_HOST_DEC 1016
#define IDC_HOST_PARAM 1118
