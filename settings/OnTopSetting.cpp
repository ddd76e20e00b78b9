/*
 * Keeps one flag as an integer in the main section, so a stored 2 or -1 also reads as on.
 */
#include "settings/OnTopSetting.h"

#include "settings/Settings.h"

namespace {

constexpr char kOnTopKey[] = "OnTop";

}  // namespace

bool ReadOnTopOption(Profile& profile) {
    return profile.GetInt(kMainSection, kOnTopKey, 0) != 0;
}

void WriteOnTopOption(Profile& profile, bool on) {
    profile.WriteString(kMainSection, kOnTopKey, on ? "1" : "0");
}
