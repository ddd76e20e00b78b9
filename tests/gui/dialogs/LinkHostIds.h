// IDs and layout of the link host dialog in LinkHost.rc.
#pragma once

#define IDD_LINK_HOST 400

#define IDC_LINK_OTHER 1001
#define IDC_LINK_LEFT 1002
#define IDC_LINK_CENTRE 1003
#define IDC_LINK_RIGHT 1004
#define IDC_LINK_WIDE 1005
#define IDC_LINK_CLICK 1006

// Every link static starts at x 7 with these sizes (dialog units); the wide one is narrower
// than its text.
#define LINK_X 7
#define LINK_CX 150
#define LINK_WIDE_CX 10
#define LINK_CY 10
