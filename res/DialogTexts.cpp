#include "res/DialogTexts.h"

#include "res/resource.h"

// clang-format off
const DialogText kDialogTexts[] = {
    // Main window
    {IDD_TRELVIK_DIALOG, IDC_LABEL_BITS, IDS_MAIN_BITS_LABEL},
    {IDD_TRELVIK_DIALOG, IDC_GROUP_COMMAND, IDS_MAIN_COMMAND_GROUP},
    {IDD_TRELVIK_DIALOG, IDC_LABEL_OPERANDS, IDS_MAIN_OPERANDS_LABEL},
    {IDD_TRELVIK_DIALOG, IDC_GROUP_SHIFT, IDS_MAIN_SHIFT_GROUP},
    {IDD_TRELVIK_DIALOG, IDC_GROUP_BIT_COUNT, IDS_MAIN_BIT_COUNT_GROUP},
    {IDD_TRELVIK_DIALOG, IDC_LABEL_HELP, IDS_MAIN_HELP_LABEL},

    // The other windows
    {IDD_ABOUTBOX, DialogText::kCaption, IDS_ABOUT_CAPTION},

    // History window
};
// clang-format on

const size_t kDialogTextCount = sizeof kDialogTexts / sizeof kDialogTexts[0];
