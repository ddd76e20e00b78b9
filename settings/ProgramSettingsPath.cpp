/*
 * Feeds GetModuleFileNameW to the growing-buffer reader; a failed query ends as an empty path.
 */
#include <windows.h>

#include "settings/SettingsPath.h"

std::wstring ProgramSettingsPath() {
    return SettingsPathFor(ReadWholePath([](wchar_t* buffer, unsigned long capacity) {
        return static_cast<unsigned long>(GetModuleFileNameW(nullptr, buffer, capacity));
    }));
}
