// Signed DEC ("Main"/"SignedDec"): whether the DEC boxes show the rows as signed numbers of their
// widths. Read at the start, written at once when the system-menu item toggles it.
#pragma once

#include "settings/Profile.h"

// Nonzero means on; a missing value, or one that does not read as a number, is off.
bool ReadSignedDecOption(Profile& profile);
// The new state as "1" or "0".
void WriteSignedDecOption(Profile& profile, bool on);
