// ResourceLanguage: the language whose texts the layer loads from the program file's resources
// (string tables and the dialogs' control texts), chosen by the program at the start and whenever
// its user chooses another. Resources of the other languages stay where they are, under the same
// IDs, one LANGUAGE block each.
//
// LoadString takes the language of the thread's user interface, which the program does not set:
// that would change the system's own texts (message box buttons, the system menu's items), and
// Wine ignores it. So a string is looked up in the chosen language's table with FindResourceEx.
#pragma once

#include <string>

#include "framework/Win32.h"

void SetResourceLanguage(LANGID language);
LANGID ResourceLanguage();

// String `id` of `module` in `language`, as the string table holds it (empty when missing). A
// module with no table in that language (a test's own file) gives the text of whichever it has.
std::wstring LoadStringIn(HMODULE module, UINT id, LANGID language);
