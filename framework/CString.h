// CString: the program's text, Windows-1251 bytes.
// Platform-free (no window header), so its behaviour is tested natively; on Win32 every window
// text reaches the system through ToUtf16/FromUtf16 (framework/Cp1251.h).
#pragma once

#include <string>

// windows.h maps LoadString to LoadStringA; the member keeps its own name whatever the include order.
#ifdef LoadString
#undef LoadString
#endif

class CString {
public:
    CString() = default;
    CString(const char* text);  // null reads as empty
    CString(char ch);
    CString(const char* text, int length);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    const char* GetString() const { return m_text.c_str(); }
    operator const char*() const { return m_text.c_str(); }

    char GetAt(int index) const { return m_text[static_cast<size_t>(index)]; }
    char operator[](int index) const { return GetAt(index); }

    CString& operator=(const char* text);
    CString& operator=(char ch);
    CString& operator+=(const CString& other);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);

    // printf forms %d %i %u %x %X %s %c %% with flags and widths, plus the 64-bit forms %I64u,
    // %I64d, %I64x and %I64X. Arguments of %s are const char* (pass GetString(), not a CString).
    void Format(const char* format, ...);

    // White space is exactly space, \t, \n, \v, \f and \r; bytes from 0x80 on are never trimmed
    // (0xA0 is a letter-like no-break space in 1251 text).
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();

    // Index of the first match at or after start, or -1. A start before 0 reads as 0; an empty
    // substring is never found.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;

    // Counts and positions are clamped to the text: nothing is ever read outside it.
    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;

    // Latin and Cyrillic letters of the 1251 code page; every other byte stays.
    CString& MakeUpper();

    // Win32 only (defined in the window layer): string resource `id` of the program file, converted
    // from UTF-16. Nonzero when the resource exists; the text is left empty otherwise.
    int LoadString(unsigned int id);

private:
    std::string m_text;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);
