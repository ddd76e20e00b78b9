// The row popup as it is shown: the resource's three items, a separator, the two order items, a
// separator, the three copy items and "Вставить", a separator and "Число с плавающей точкой…".
#pragma once

#include <vector>

namespace mainwindow {

enum RowPopupItem {
    kClearItem = 0,
    kFillItem,
    kInvertItem,
    kReverseBytesItem,
    kReverseBitsItem,
    kCopyHexItem,
    kCopyDecItem,
    kCopyBinItem,
    kPasteItem,
    kFloatItem,
    kRowPopupItemCount
};

inline const std::vector<int> kRowPopupGroups = {3, 2, 4, 1};

}  // namespace mainwindow
