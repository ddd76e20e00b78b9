// IDs of the test dialog templates for the resize manager tests.
#pragma once

#define IDD_RESIZE_FIXED 300    // modal frame, no sizing border: like the main window
#define IDD_RESIZE_SIZABLE 301  // has WS_THICKFRAME of its own
#define IDD_RESIZE_MENU 302     // no sizing border, with a menu bar
#define IDR_RESIZE_MENU 303

// Eight children of each template, 1001..1008, spread over the client area.
#define IDC_CHILD_FIRST 1001
#define IDC_CHILD_COUNT 8
