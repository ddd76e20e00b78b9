#include "res/DialogTexts.h"

#include "res/resource.h"

// clang-format off
const DialogText kDialogTexts[] = {
    {IDD_ABOUTBOX, DialogText::kCaption, IDS_ABOUT_CAPTION},
};
// clang-format on

const size_t kDialogTextCount = sizeof kDialogTexts / sizeof kDialogTexts[0];
