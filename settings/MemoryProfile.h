// MemoryProfile: a settings file held as INI text in memory, with the semantics of Profile.
#pragma once

#include <string>
#include <vector>

#include "settings/Profile.h"

class MemoryProfile : public Profile {
public:
    MemoryProfile() = default;  // no file yet
    explicit MemoryProfile(std::string text);

    int GetInt(const char* section, const char* key, int defaultValue) override;
    std::string GetString(const char* section, const char* key) override;
    void WriteString(const char* section, const char* key, const char* value) override;

    // Lines this profile writes end in "\r\n", as the system's profile functions write them.
    const std::string& Text() const { return m_text; }
    std::vector<std::string> Lines() const;  // without line ends

    // While set, writes change nothing, like writes into a folder that cannot be written.
    void FailWrites(bool fail) { m_failWrites = fail; }

private:
    std::string m_text;
    bool m_failWrites = false;
};
