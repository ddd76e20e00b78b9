#include "res/DialogTexts.h"

#include "res/resource.h"

// clang-format off
const DialogText kDialogTexts[] = {
    // Main window

    // The other windows
    {IDD_ABOUTBOX, DialogText::kCaption, IDS_ABOUT_CAPTION},

    // History window
};
// clang-format on

const size_t kDialogTextCount = sizeof kDialogTexts / sizeof kDialogTexts[0];
