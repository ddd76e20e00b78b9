#include "settings/LanguageOption.h"

#include <string>

#include "settings/Settings.h"

Language ReadLanguage(Profile& profile) {
    const std::string value = profile.GetString(kMainSection, kLanguageKey);
    const bool english =
        value.size() == 2 && (value[0] == 'e' || value[0] == 'E') && (value[1] == 'n' || value[1] == 'N');
    return english ? Language::English : Language::Russian;
}

void WriteLanguage(Profile& profile, Language language) {
    profile.WriteString(kMainSection, kLanguageKey, language == Language::English ? "en" : "ru");
}
