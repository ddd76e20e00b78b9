// The language of the program's texts ("Language" in [Main]): Russian, the program's own, unless
// the file says "en" (in any letter case); any other value, or none, is Russian. Read at the
// start, written at once when the user chooses the other one.
#pragma once

#include "settings/Profile.h"

enum class Language { Russian, English };

inline constexpr char kLanguageKey[] = "Language";

Language ReadLanguage(Profile& profile);
// "en" or "ru".
void WriteLanguage(Profile& profile, Language language);
