// The display's scaling for a program that declares itself aware of it: sizes given in pixels
// at 96 DPI scaled to the screen's DPI, and template controls widened where their texts, in the
// font of this scaling, need more room than the dialog units gave them.
#pragma once

#include "framework/Win32.h"

inline constexpr int kDesignDpi = 96;

// Logical pixels per inch of the screen (96 at 100 %, 144 at 150 %, 192 at 200 %).
int ScreenDpi();
// A size designed in pixels at 96 DPI, at the screen's scaling.
int ScaleForDpi(int pixelsAt96);

// The width the control's text needs in `font`, margins and check mark included; 0 for a control
// that shows no text of its own (an edit, a list, an icon, a check box without caption).
int TextWidthNeeded(HWND control, HFONT font);

// Widens every static text, button and check box of `dialog` whose text does not fit, keeping its
// alignment (a left-aligned text grows to the right, a centred one both ways); controls on the
// same line to its right move on by as much as they would be overlapped, and the dialog grows
// when a control would pass its right margin. Nothing changes where every text fits, as at 96 DPI.
void FitControlsToTexts(HWND dialog);
