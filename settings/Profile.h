// Profile: the operations on an INI settings file that the program uses.
#pragma once

#include <string>

class Profile {
public:
    virtual ~Profile() = default;

    // The default when the file, the section or the key is missing or the value is empty; otherwise
    // the integer at the start of the value: an optional sign, then decimal digits, or hexadecimal,
    // octal or binary ones after "0x", "0o" or "0b"; 0 when there are none, wrapped to 32 bits.
    // Section and key names match without regard to letter case.
    virtual int GetInt(const char* section, const char* key, int defaultValue) = 0;

    // The value as the file holds it, without the blanks around it; empty when the file, the
    // section or the key is missing. Names match as for GetInt.
    virtual std::string GetString(const char* section, const char* key) = 0;

    // Creates the file, the section and the key as needed and replaces an existing value; other lines
    // stay as they are. A write that fails is ignored: the program has no way to report it.
    virtual void WriteString(const char* section, const char* key, const char* value) = 0;
};
