/*
 * Gives a test a folder of its own and raw file access to fill and inspect it. The constructor
 * creates the folder, MakeFolders adds levels below it, and Remove, which the destructor also
 * calls, deletes the tree from the leaves up. ReadBytes returns the contents untouched, so
 * CrLfLines can split them strictly at CR LF.
 */
#include "TempFolder.h"

namespace settings_test {

namespace {

bool RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    bool removed = true;
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = found.cFileName;
            // Following these two entries would recurse without end; continue goes to the loop's
            // condition, so the search still moves on.
            if (name == L"." || name == L"..") continue;
            std::wstring path = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                // The call stands before "&& removed" so that deletion goes on after an earlier
                // failure.
                removed = RemoveTree(path) && removed;
            } else {
                removed = DeleteFileW(path.c_str()) && removed;
            }
        } while (FindNextFileW(search, &found));
        // Closed before RemoveDirectoryW, since an open search handle can keep the folder from
        // going away.
        FindClose(search);
    }
    return RemoveDirectoryW(folder.c_str()) && removed;
}

}  // namespace

TempFolder::TempFolder() {
    static unsigned int counter = 0;
    wchar_t temp[MAX_PATH + 1];
    DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    // The process id separates test programs running side by side, the counter separates folders
    // within one process. GetTempPathW ends its result with a backslash.
    m_path = std::wstring(temp, length) + L"trelvik-settings-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
             std::to_wstring(++counter);
    CreateDirectoryW(m_path.c_str(), nullptr);
}

TempFolder::~TempFolder() {
    Remove();
}

bool TempFolder::Remove() {
    if (!Exists(m_path)) return true;
    return RemoveTree(m_path);
}

std::wstring TempFolder::MakeFolders(const std::wstring& relative) const {
    std::wstring path = m_path;
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find(L'\\', start);
        if (end == std::wstring::npos) end = relative.size();
        path += L"\\" + relative.substr(start, end - start);
        // The result is ignored, so a level that already exists does not stop the walk: a\b tries
        // a, then a\b.
        CreateDirectoryW(path.c_str(), nullptr);
        start = end + 1;
    }
    return path;
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ReadBytes(const std::wstring& path, bool* exists) {
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (exists) *exists = file != INVALID_HANDLE_VALUE;
    if (file == INVALID_HANDLE_VALUE) return std::string();
    std::string bytes;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0) bytes.append(chunk, read);
    CloseHandle(file);
    return bytes;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        // Text after the last CR LF still counts as a line, while a final CR LF adds no empty one:
        // "a\r\nb\r\n" gives a and b. A lone CR or LF stays inside its line.
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

}  // namespace settings_test
