// ResizeItemLayout, ResizeItemPlace, LayoutItem: the arithmetic of one registered control in a
// layout pass of CResizeCtrl. Free of window headers so that it builds and is tested natively.
#pragma once

#include <cstdint>

// Shares and carried remainders of one control, in 1/base of a change of the client size.
struct ResizeItemLayout {
    int32_t leftRem;
    int32_t topRem;
    int32_t widthRem;
    int32_t heightRem;
    int32_t leftShare;
    int32_t topShare;
    int32_t widthShare;
    int32_t heightShare;
};

// A control's rectangle in the managed window's client coordinates.
struct ResizeItemPlace {
    int32_t x;
    int32_t y;
    int32_t w;
    int32_t h;
};

// Applies a client size change of (dx, dy) to one control: moves and stretches `place` by the
// shares and updates the remainders. Returns true when any share acted (a non-zero sum), that is
// when the control belongs in the batch of moved windows, even if it ends up where it was.
bool LayoutItem(ResizeItemLayout& item, ResizeItemPlace& place, int32_t dx, int32_t dy, int32_t base);
