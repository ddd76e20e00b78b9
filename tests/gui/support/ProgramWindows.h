// The real program's windows other than the main window, each as a user opens it there: the
// settings the start needs, the step that opens it, the caption it is found by in each language
// and its template. The tests that go through every window (at each scaling, in each language)
// take them from here.
#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "app/MainWindowControls.h"
#include "gui/support/Program.h"
#include "res/resource.h"

namespace guitest {

struct WindowOpening {
    const char* name;
    std::string settings;  // [Main] lines besides Help=1 (and the language)
    std::function<void(Program&)> open;
    std::function<std::wstring(LANGID)> caption;
    int templateId;
};

inline void PrintTo(const WindowOpening& o, std::ostream* os) {
    *os << o.name;
}

inline void ClickControl(Program& program, int id) {
    ASSERT_TRUE(Click(program.Control(id)));
}

inline void SysCommand(Program& program, int command) {
    ::PostMessageW(program.Window(), WM_SYSCOMMAND, static_cast<WPARAM>(command), 0);
}

// Row 0's HEX text committed (by Tab, so the focus leaves the box), then the row popup's
// floating-point item, as the popup sends it.
inline void RowFloatView(Program& program, const wchar_t* hex) {
    ClickControl(program, kHexEditIds[0]);
    ASSERT_TRUE(program.WaitForFocus(kHexEditIds[0]));
    PressKey(VK_END);
    for (int i = 0; i < 20; ++i) PressKey(VK_BACK);
    TypeText(hex);
    ASSERT_TRUE(program.WaitForText(kHexEditIds[0], hex));
    PressKey(VK_TAB);
    // The text is committed as the focus leaves the box. A message posted before the window has
    // taken the Tab key would come first (posted messages go before input), and the view would
    // show the row's old value.
    ASSERT_TRUE(WaitUntil([&] { return program.FocusedId() != kHexEditIds[0]; }));
    ASSERT_TRUE(program.WaitForHandlerDone());
    ::PostMessageW(program.Window(), WM_COMMAND, ID_ROW_FLOAT, 0);
}

// A caption that is the same in both languages.
inline std::function<std::wstring(LANGID)> AnyLanguage(const wchar_t* caption) {
    return [caption](LANGID) { return std::wstring(caption); };
}

inline std::function<std::wstring(LANGID)> ByLanguage(const wchar_t* russian, const wchar_t* english) {
    return [russian, english](LANGID language) { return std::wstring(language == kEnglish ? english : russian); };
}

// The smallest subnormal has the float views' longest texts.
inline const WindowOpening kProgramWindows[] = {
    {"WidthDialog", "", [](Program& p) { ClickControl(p, kWidthButtonIds[0]); }, AnyLanguage(L""), IDD_INPUT_INT},
    {"BitEditor8", "B0=8\r\n", [](Program& p) { ClickControl(p, kBinButtonIds[0]); },
     ByLanguage(L"Размер, бит: 8", L"Size, bits: 8"), IDD_EDIT_BIN},
    {"BitEditor12", "B1=12\r\n", [](Program& p) { ClickControl(p, kBinButtonIds[1]); },
     ByLanguage(L"Размер, бит: 12", L"Size, bits: 12"), IDD_EDIT_BIN},
    {"BitEditor64", "B2=64\r\n", [](Program& p) { ClickControl(p, kBinButtonIds[2]); },
     ByLanguage(L"Размер, бит: 64", L"Size, bits: 64"), IDD_EDIT_BIN},
    {"Keypad", "VirtKey=1\r\n", [](Program& p) { ClickControl(p, kHexEditIds[0]); }, AnyLanguage(L"Dialog"),
     IDD_VIRTKEY},
    {"CodeTable", "", [](Program& p) { SysCommand(p, IDM_KEYCODE); }, AnyLanguage(L""), IDD_KEYCODE},
    {"About", "", [](Program& p) { SysCommand(p, IDM_ABOUTBOX); }, ByLanguage(L"О проекте Trelvik", L"About Trelvik"),
     IDD_ABOUTBOX},
    {"FloatView32", "B0=32\r\n", [](Program& p) { RowFloatView(p, L"1"); }, AnyLanguage(L"binary32 (float)"),
     IDD_FLOAT_VIEW},
    {"FloatView64", "B0=64\r\n", [](Program& p) { RowFloatView(p, L"8000000000000001"); },
     AnyLanguage(L"binary64 (double)"), IDD_FLOAT_VIEW},
    {"History", "", [](Program& p) { SysCommand(p, IDM_HISTORY); }, ByLanguage(L"История", L"History"), IDD_HISTORY},
};

}  // namespace guitest
