// What a screen reader calls the program's controls, where the system's own name (the control's
// text, or the nearest static text before it) would be wrong: one row per control, by dialog
// template and control ID (resource.h), read by every dialog of the class layer. A control
// without a row keeps the system's name; a dialog whose caption is empty or says nothing has a row
// of its own (AccessibleName::kWindowItself). Names are short, the row first, and unique within
// their window; a new dialog adds its rows here, and each name in both string tables (section
// "Accessible names"), the Russian and the English one.
#pragma once

#include "framework/AccessibleControl.h"

extern const AccessibleName kControlNames[];
extern const size_t kControlNameCount;
