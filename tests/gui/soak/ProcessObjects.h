// What a running program holds, read from outside: its GDI objects, its windows, its working set.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "framework/Win32.h"

namespace soak {

struct ProcessObjects {
    int gdiObjects = -1;                  // -1: not readable
    std::array<int, 256> gdiByType = {};  // by the table's type byte
    int windows = 0;                      // top-level and child windows, hidden ones included
    size_t workingSet = 0;
    std::string Describe() const;
};

// The type byte of bitmaps in Wine's GDI handle table.
constexpr int kGdiBitmapType = 9;

ProcessObjects ReadProcessObjects(HANDLE process, DWORD processId);

}  // namespace soak
