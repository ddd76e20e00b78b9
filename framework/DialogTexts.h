// DialogTexts: the texts of the dialogs' controls, by dialog template and control ID, as string
// resources, so that a dialog shows them in the language the layer loads (ResourceLanguage). The
// templates keep their own texts for the default language; every dialog of the layer sets the
// table's texts as it opens, before its own initialisation (which may write a text of its own
// over one), and a window already open takes them again when the language changes.
//
//   UseDialogTexts(kDialogTexts);   // once, at the start, before the first dialog
#pragma once

#include <cstddef>

#include "framework/Win32.h"

struct DialogText {
    // The control ID of the row that gives a dialog's own caption.
    static constexpr int kCaption = 0;

    UINT dialogId;  // the dialog's template
    int controlId;  // the control in it, or kCaption
    UINT textId;    // the string resource
};

// The table (kept, not copied).
void UseDialogTexts(const DialogText* texts, size_t count);
template <size_t N>
void UseDialogTexts(const DialogText (&texts)[N]) {
    UseDialogTexts(texts, N);
}

// Sets the table's texts of template `dialogId` on `dialog`'s window and controls.
void ApplyDialogTexts(HWND dialog, UINT dialogId);
