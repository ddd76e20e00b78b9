#include "controls/ResizeLayout.h"

namespace {

// An edge that moves by share/base of the change; the size stays.
bool MoveEdge(int32_t share, int32_t delta, int32_t base, int32_t& coord, int32_t& rem) {
    if (share <= 0) return false;
    const int32_t t = share * delta + rem;
    if (t == 0) return false;  // the remainder is kept, not reset
    coord += t / base;
    rem = t % base;
    return true;
}

// A size that grows by share/base of the change. A size cannot go below 0; what it would have
// lost is kept in the remainder so that growing back restores the size exactly.
bool GrowSize(int32_t share, int32_t delta, int32_t base, int32_t& size, int32_t& rem) {
    if (share <= 0) return false;
    const int32_t t = share * delta + rem;
    if (t == 0) return false;
    size += t / base;
    rem = t % base;
    if (size < 0) {
        rem += size * base;
        size = 0;
    }
    return true;
}

}  // namespace

bool LayoutItem(ResizeItemLayout& item, ResizeItemPlace& place, int32_t dx, int32_t dy, int32_t base) {
    bool changed = false;
    changed |= MoveEdge(item.leftShare, dx, base, place.x, item.leftRem);
    changed |= GrowSize(item.widthShare, dx, base, place.w, item.widthRem);
    changed |= MoveEdge(item.topShare, dy, base, place.y, item.topRem);
    changed |= GrowSize(item.heightShare, dy, base, place.h, item.heightRem);
    return changed;
}
