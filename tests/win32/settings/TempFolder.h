// A folder of the test's own under the system's temporary folder, removed with all it holds, and
// plain byte access to the files in it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace settings_test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::wstring& Path() const { return m_path; }
    // Creates the folders of `relative` ('\\'-separated) below this one; returns the full path.
    std::wstring MakeFolders(const std::wstring& relative) const;
    // True when the folder and everything in it could be removed.
    bool Remove();

private:
    std::wstring m_path;
};

bool Exists(const std::wstring& path);
// The file's bytes; `exists` tells a missing file from an empty one.
std::string ReadBytes(const std::wstring& path, bool* exists = nullptr);
void WriteBytes(const std::wstring& path, const std::string& bytes);
// Lines without their "\r\n" ends; the file must use "\r\n" throughout.
std::vector<std::string> CrLfLines(const std::string& text);

}  // namespace settings_test
