// WinProfile: the settings file through the system's own profile functions (wide, so that any
// folder name works).
#pragma once

#include <string>

#include "settings/Profile.h"

class WinProfile : public Profile {
public:
    explicit WinProfile(std::wstring path);

    int GetInt(const char* section, const char* key, int defaultValue) override;
    std::string GetString(const char* section, const char* key) override;
    void WriteString(const char* section, const char* key, const char* value) override;

private:
    std::wstring m_path;
};
