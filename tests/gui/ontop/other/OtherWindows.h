// What the other program of the keep-on-top tests shows, shared by it and the tests: its window
// kinds (the first command-line word) and the colours they are filled with, which nothing else on
// the screen has.
#pragma once

#include <windows.h>

namespace othertest {

// normal|topmost LEFT TOP RIGHT BOTTOM: a captioned window at that place, activated.
inline constexpr wchar_t kNormal[] = L"normal";
inline constexpr wchar_t kTopmost[] = L"topmost";
// menu LEFT TOP RIGHT BOTTOM X Y: a captioned window at that place, activated, then its popup
// menu opened at X Y.
inline constexpr wchar_t kMenu[] = L"menu";

inline constexpr COLORREF kNormalColour = RGB(255, 0, 255);
inline constexpr COLORREF kTopmostColour = RGB(0, 255, 255);
inline constexpr COLORREF kMenuColour = RGB(255, 255, 0);

// The menu's items, each drawn whole in kMenuColour.
inline constexpr int kMenuItems = 5;
inline constexpr int kMenuItemWidth = 240;
inline constexpr int kMenuItemHeight = 32;

inline constexpr wchar_t kCaption[] = L"Other program";

}  // namespace othertest
