// What a person sees of a dialog at the display's scaling, read from outside the program: every
// caption whole in its control, no two controls overlapping that the template keeps apart, every
// control inside the window and the window inside the screen's work area.
#pragma once

#include <string>
#include <vector>

#include "framework/Win32.h"

namespace scaling {

// Logical pixels per inch of the screen.
int ScreenDpi();
// A size designed in pixels at 96 DPI, at the screen's scaling.
int Scaled(int pixelsAt96);

// The program's dialogs use the template font "MS Shell Dlg" 8; a font of another process cannot
// be selected here, so the test makes the same one for the screen's scaling.
class DialogFont {
public:
    DialogFont();
    ~DialogFont();
    DialogFont(const DialogFont&) = delete;
    DialogFont& operator=(const DialogFont&) = delete;
    HFONT Handle() const { return m_font; }
    SIZE Extent(const std::wstring& text) const;

private:
    HFONT m_font;
};

// Static texts, push buttons, check boxes, radio buttons and group boxes whose caption does not fit
// (width and height, with the room the control itself takes around it). Controls in `values` show
// a value rather than a caption (a row's binary form) and are not looked at.
std::vector<std::string> CutTexts(HWND dialog, const DialogFont& font, const std::vector<int>& values = {});

// Pairs of visible controls that overlap now although their template rectangles (dialog resource
// `templateId` of this test's own copy of the program's resources) do not; controls are matched
// with the template's items by their order.
std::vector<std::string> NewOverlaps(HWND dialog, int templateId);

// Visible controls reaching out of the client area, and the window reaching out of the work area.
std::vector<std::string> OutOfReach(HWND dialog);

std::string Describe(HWND control);

// The three checks above as test failures, each fault named, with the scaling they were made at.
void ExpectWhole(HWND dialog, int templateId, const std::vector<int>& values = {});

// With TRELVIK_SCREENSHOT_DIR set (scripts/test-scaling.sh --screenshots), the window as the screen
// shows it is saved there as <name>-<dpi>.bmp, for people to look at; otherwise nothing happens.
void SaveScreenshot(HWND window, const std::string& name);

}  // namespace scaling
