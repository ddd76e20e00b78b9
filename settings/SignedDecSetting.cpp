/*
 * Stores one flag as text and reads it back as an integer, with 0 standing in for a missing value.
 */
#include "settings/SignedDecSetting.h"

#include "settings/Settings.h"

namespace {

constexpr char kSignedDecKey[] = "SignedDec";

}  // namespace

bool ReadSignedDecOption(Profile& profile) {
    return profile.GetInt(kMainSection, kSignedDecKey, 0) != 0;
}

void WriteSignedDecOption(Profile& profile, bool on) {
    profile.WriteString(kMainSection, kSignedDecKey, on ? "1" : "0");
}
