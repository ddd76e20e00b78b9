// The Win32 half of CString: string resources.
#include <string>

#include "framework/CString.h"
#include "framework/CWinApp.h"
#include "framework/Cp1251.h"
#include "framework/Win32.h"

int CString::LoadString(unsigned int id) {
    std::wstring buffer(256, L'\0');
    for (;;) {
        const int length = ::LoadStringW(AfxGetInstanceHandle(), id, &buffer[0], static_cast<int>(buffer.size()));
        if (length <= 0) {
            Empty();
            return 0;
        }
        // A full buffer may have cut the string: try again with more room.
        if (static_cast<size_t>(length) + 1 < buffer.size()) {
            *this = FromUtf16(buffer.c_str(), static_cast<size_t>(length));
            return 1;
        }
        buffer.resize(buffer.size() * 2);
    }
}
