#include "res/DialogTexts.h"

#include "res/resource.h"

// clang-format off
const DialogText kDialogTexts[] = {
    // Main window

    // The other windows
    {IDD_ABOUTBOX, DialogText::kCaption, IDS_ABOUT_CAPTION},

    // History window
    {IDD_HISTORY, DialogText::kCaption, IDS_HISTORY_CAPTION},
    {IDD_HISTORY, IDC_HISTORY_COPY, IDS_HISTORY_COPY},
    {IDD_HISTORY, IDCANCEL, IDS_HISTORY_CLOSE},
};
// clang-format on

const size_t kDialogTextCount = sizeof kDialogTexts / sizeof kDialogTexts[0];
