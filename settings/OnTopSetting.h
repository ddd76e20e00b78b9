// Keep on top ("Main"/"OnTop"): whether the main window stays above other windows. Read at the
// start, written at once when the system-menu item toggles it.
#pragma once

#include "settings/Profile.h"

// Nonzero means on; a missing value, or one that does not read as a number, is off.
bool ReadOnTopOption(Profile& profile);
// The new state as "1" or "0".
void WriteOnTopOption(Profile& profile, bool on);
