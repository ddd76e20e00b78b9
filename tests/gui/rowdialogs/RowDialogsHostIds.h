// IDs of the host dialog template in RowDialogsHost.rc.
#pragma once

#define IDD_ROW_DIALOGS_HOST 310
#define IDC_HOST_BUTTON 1001
