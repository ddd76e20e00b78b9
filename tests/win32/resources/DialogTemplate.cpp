#include "DialogTemplate.h"

#include <cwctype>
#include <gtest/gtest.h>

namespace {

class Reader {
public:
    explicit Reader(const BYTE* p) : p_(p) {}
    WORD Word() {
        WORD w;
        memcpy(&w, p_, 2);
        p_ += 2;
        return w;
    }
    DWORD Dword() {
        DWORD d;
        memcpy(&d, p_, 4);
        p_ += 4;
        return d;
    }
    short Short() { return static_cast<short>(Word()); }
    BYTE Byte() { return *p_++; }
    std::wstring String() {
        std::wstring s;
        for (WORD c = Word(); c != 0; c = Word()) s.push_back(static_cast<wchar_t>(c));
        return s;
    }
    // A name that is either 0xFFFF followed by an ordinal, or a string.
    std::wstring NameOrOrdinal(int* ordinal) {
        WORD first = Word();
        *ordinal = -1;
        if (first == 0xFFFF) {
            *ordinal = Word();
            return L"";
        }
        std::wstring s;
        for (WORD c = first; c != 0; c = Word()) s.push_back(static_cast<wchar_t>(c));
        return s;
    }
    void AlignDword(const BYTE* base) {
        while ((p_ - base) % 4 != 0) ++p_;
    }
    void Skip(size_t n) { p_ += n; }

private:
    const BYTE* p_;
};

std::wstring PredefinedClass(int atom) {
    switch (atom) {
    case 0x80: return L"BUTTON";
    case 0x81: return L"EDIT";
    case 0x82: return L"STATIC";
    case 0x83: return L"LISTBOX";
    case 0x84: return L"SCROLLBAR";
    case 0x85: return L"COMBOBOX";
    default: return L"#" + std::to_wstring(atom);
    }
}

}  // namespace

DialogTemplate LoadDialogTemplate(int resourceId) {
    return LoadDialogTemplate(nullptr, resourceId);
}

DialogTemplate LoadDialogTemplate(HMODULE module, int resourceId) {
    DialogTemplate t;
    HRSRC res = FindResourceW(module, MAKEINTRESOURCEW(resourceId), reinterpret_cast<LPCWSTR>(RT_DIALOG));
    if (!res) return t;
    const BYTE* base = static_cast<const BYTE*>(LockResource(LoadResource(module, res)));
    if (!base) return t;
    Reader r(base);
    if (r.Word() != 1 || r.Word() != 0xFFFF) return t;  // only the extended form is used
    r.Dword();                                          // help id
    t.exStyle = r.Dword();
    t.style = r.Dword();
    int count = r.Word();
    t.x = r.Short();
    t.y = r.Short();
    t.cx = r.Short();
    t.cy = r.Short();
    int ordinal;
    r.NameOrOrdinal(&ordinal);  // menu
    r.NameOrOrdinal(&ordinal);  // class
    t.caption = r.String();
    if (t.style & (DS_SETFONT | DS_SHELLFONT)) {
        t.pointSize = r.Word();
        r.Word();  // weight
        r.Byte();  // italic
        r.Byte();  // charset
        t.fontName = r.String();
    }
    for (int i = 0; i < count; ++i) {
        r.AlignDword(base);
        TemplateItem item;
        r.Dword();  // help id
        item.exStyle = r.Dword();
        item.style = r.Dword();
        item.x = r.Short();
        item.y = r.Short();
        item.cx = r.Short();
        item.cy = r.Short();
        item.id = static_cast<int>(r.Dword());
        int atom;
        item.className = r.NameOrOrdinal(&atom);
        if (atom >= 0) item.className = PredefinedClass(atom);
        for (wchar_t& c : item.className) c = static_cast<wchar_t>(towupper(c));  // names match without case
        item.text = r.NameOrOrdinal(&item.textOrdinal);
        r.Skip(r.Word());  // creation data
        t.items.push_back(item);
    }
    t.found = true;
    return t;
}

void ExpectControls(const DialogTemplate& t, const std::vector<ExpectedControl>& expected) {
    ASSERT_EQ(expected.size(), t.items.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const TemplateItem& got = t.items[i];
        const ExpectedControl& want = expected[i];
        SCOPED_TRACE(testing::Message() << "control #" << i << " (ID " << want.id << ")");
        EXPECT_EQ(want.id, got.id);
        EXPECT_EQ(want.className, got.className);
        EXPECT_EQ(want.x, got.x);
        EXPECT_EQ(want.y, got.y);
        EXPECT_EQ(want.cx, got.cx);
        EXPECT_EQ(want.cy, got.cy);
        EXPECT_EQ(want.text, got.text);
        EXPECT_EQ(want.style, got.style) << std::hex << "got 0x" << got.style << " want 0x" << want.style;
        EXPECT_EQ(want.exStyle, got.exStyle);
    }
}
