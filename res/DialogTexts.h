// The texts of the dialogs' controls in the chosen language: one row per control text, by dialog
// template and control ID, giving the string resource (strings_russian.rc, strings_english.rc)
// that every dialog of the class layer sets as it opens. A control without a row keeps the text
// of its template (digits, operators, a text the code writes); a new text of a template adds its
// row here and its string in both tables.
#pragma once

#include "framework/DialogTexts.h"

extern const DialogText kDialogTexts[];
extern const size_t kDialogTextCount;
