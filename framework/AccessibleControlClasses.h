// AccessibleControlClasses: how the controls of the layer's dialogs come to answer a screen
// reader without a step per control at the start. The system's button, edit, static and list view
// classes are each registered once more, as application-local classes of the same names over the
// system's procedures: Windows documents that such a class replaces the system's within the
// process, so every control that the process's dialog templates create from then on runs the
// procedure here first. It answers WM_GETOBJECT (DescribedWindow), announces the values the
// system does not (ValueAnnouncements), and passes every message on to the system's procedure.
#pragma once

#include "framework/Win32.h"

struct DescribedWindow;

namespace AccessibleControlClasses {

// Once per process, before the first dialog; later calls do nothing.
void Register(HINSTANCE instance);

// The control's description, made with its first use; null for a window not of these classes.
DescribedWindow* DescriptionOf(HWND control);

// The control's description if it was made already (the control was asked about); else null.
DescribedWindow* KnownDescriptionOf(HWND control);

}  // namespace AccessibleControlClasses
