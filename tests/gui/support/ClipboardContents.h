// The clipboard as another program leaves it or finds it: text read back, a picture, nothing.
#pragma once

#include <optional>
#include <string>

namespace guitest {

// The clipboard's Unicode text; nothing when it holds none (or cannot be opened).
std::optional<std::wstring> ClipboardText();
// A small bitmap and nothing else.
bool SetClipboardBitmap();
// No format at all.
bool EmptyTheClipboard();

}  // namespace guitest
