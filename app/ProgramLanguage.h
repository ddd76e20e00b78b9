// The resource language of each of the program's languages, and the one the settings file names.
#pragma once

#include "framework/Win32.h"
#include "settings/LanguageOption.h"

LANGID LanguageId(Language language);

// Chosen once, at the start, before the first window opens.
void UseLanguageOfSettings();
