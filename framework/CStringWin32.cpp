// The Win32 half of CString: string resources.
#include <string>

#include "framework/CString.h"
#include "framework/CWinApp.h"
#include "framework/Cp1251.h"
#include "framework/ResourceLanguage.h"
#include "framework/Win32.h"

int CString::LoadString(unsigned int id) {
    const std::wstring text = LoadStringIn(AfxGetInstanceHandle(), id, ResourceLanguage());
    if (text.empty()) {
        Empty();
        return 0;
    }
    *this = FromUtf16(text.c_str(), text.size());
    return 1;
}
