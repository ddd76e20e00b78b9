#include "app/ProgramLanguage.h"

#include "framework/ResourceLanguage.h"
#include "settings/SettingsPath.h"
#include "settings/WinProfile.h"

LANGID LanguageId(Language language) {
    return language == Language::English ? MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)
                                         : MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT);
}

void UseLanguageOfSettings() {
    WinProfile profile(ProgramSettingsPath());
    SetResourceLanguage(LanguageId(ReadLanguage(profile)));
}
