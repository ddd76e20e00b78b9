#include "gui/support/Program.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "framework/Cp1251.h"
#include "framework/ResourceLanguage.h"

namespace guitest {

namespace {

constexpr DWORD kMessageTimeoutMs = 2000;

std::wstring FolderOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::wstring ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (length == 0) return std::wstring();
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::wstring NewTempFolder() {
    static unsigned counter = 0;
    wchar_t temp[MAX_PATH + 1] = {};
    if (!::GetTempPathW(MAX_PATH + 1, temp)) return std::wstring();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::wstring folder = std::wstring(temp) + L"trelvik-test-" + std::to_wstring(::GetCurrentProcessId()) +
                                    L"-" + std::to_wstring(++counter);
        if (::CreateDirectoryW(folder.c_str(), nullptr)) return folder;
        if (::GetLastError() != ERROR_ALREADY_EXISTS) return std::wstring();
    }
    return std::wstring();
}

void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring path = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path);
            } else {
                ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                ::DeleteFileW(path.c_str());
            }
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
    }
    ::RemoveDirectoryW(folder.c_str());
}

struct WindowSearch {
    DWORD processId;
    const wchar_t* className;  // null: any
    const wchar_t* caption;    // null: any
    HWND except;
    HWND found;
};

BOOL CALLBACK FindProcessWindow(HWND hwnd, LPARAM lParam) {
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hwnd, &pid);
    if (pid != search->processId || hwnd == search->except || !::IsWindowVisible(hwnd)) return TRUE;
    if (search->className) {
        wchar_t name[64] = {};
        ::GetClassNameW(hwnd, name, 64);
        if (std::wstring(name) != search->className) return TRUE;
    }
    // A top-level caption is kept by the system: GetWindowText reads it without asking the window.
    if (search->caption && TextW(hwnd) != search->caption) return TRUE;
    search->found = hwnd;
    return FALSE;
}

std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::wstring ProgramFileUnderTest() {
    wchar_t fromEnvironment[4096] = {};
    const DWORD length = ::GetEnvironmentVariableW(L"TRELVIK_EXE", fromEnvironment, 4096);
    if (length > 0 && length < 4096) return fromEnvironment;
    const std::wstring build = FolderOf(FolderOf(FolderOf(ModulePath())));
    return build.empty() ? std::wstring() : build + L"\\app\\trelvik.exe";
}

std::wstring StringResource(HMODULE module, UINT id, LANGID language) {
    return LoadStringIn(module ? module : ::GetModuleHandleW(nullptr), id, language);
}

const wchar_t* ProgramText(UINT id, LANGID language) {
    static std::map<std::pair<UINT, LANGID>, std::wstring> texts;
    auto it = texts.find({id, language});
    if (it == texts.end()) {
        HMODULE file = ::LoadLibraryExW(ProgramFileUnderTest().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        const std::wstring text = file ? StringResource(file, id, language) : std::wstring();
        if (file) ::FreeLibrary(file);
        if (text.empty()) ADD_FAILURE() << "the program file has no text " << id << " in language " << language;
        it = texts.emplace(std::make_pair(id, language), text).first;
    }
    return it->second.c_str();
}

Program::Program() {
    const std::wstring source = ProgramFileUnderTest();
    m_folder = NewTempFolder();
    if (m_folder.empty()) {
        ADD_FAILURE() << "no temporary folder for the program";
        return;
    }
    m_programCopy = m_folder + L"\\trelvik.exe";
    if (!::CopyFileW(source.c_str(), m_programCopy.c_str(), TRUE)) {
        ADD_FAILURE() << "cannot copy the program file " << FromUtf16(source).GetString() << " (error "
                      << ::GetLastError() << ")";
        m_programCopy.clear();
    }
}

Program::~Program() {
    EndProcess();
    if (!m_folder.empty()) RemoveTree(m_folder);
}

std::wstring Program::SettingsPath() const {
    return m_folder + L"\\trelvik.ini";
}

bool Program::WriteSettings(const std::string& text) {
    HANDLE file =
        ::CreateFileW(SettingsPath().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        ADD_FAILURE() << "cannot write the settings file";
        return false;
    }
    DWORD written = 0;
    const BOOL ok = ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    ::CloseHandle(file);
    const bool complete = ok && written == text.size();
    if (!complete) ADD_FAILURE() << "the settings file was not written whole";
    return complete;
}

std::string Program::ReadSettings() const {
    HANDLE file = ::CreateFileW(SettingsPath().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::string();
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
    ::CloseHandle(file);
    return text;
}

bool Program::WaitForSetting(const std::string& section, const std::string& key, const std::string& expected,
                             DWORD timeoutMs) const {
    std::optional<std::string> value;
    const bool written = WaitUntil(
        [&] {
            value = IniValue(ReadSettings(), section, key);
            return value == expected;
        },
        timeoutMs);
    if (!written) {
        ADD_FAILURE() << "[" << section << "] " << key << " is " << (value ? "\"" + *value + "\"" : "missing")
                      << ", not \"" << expected << "\"";
    }
    return written;
}

namespace {

BOOL CALLBACK FindUnpaintedChild(HWND child, LPARAM lParam) {
    if (!::IsWindowVisible(child) || !::GetUpdateRect(child, nullptr, FALSE)) return TRUE;
    *reinterpret_cast<bool*>(lParam) = false;
    return FALSE;
}

// No part of the window or of a visible control of it waits to be painted.
bool IsPaintedWhole(HWND window) {
    if (::GetUpdateRect(window, nullptr, FALSE)) return false;
    bool painted = true;
    ::EnumChildWindows(window, FindUnpaintedChild, reinterpret_cast<LPARAM>(&painted));
    return painted;
}

}  // namespace

bool Program::Start(DWORD timeoutMs) {
    if (m_programCopy.empty()) return false;
    if (IsRunning()) {
        ADD_FAILURE() << "the program is running already";
        return false;
    }
    EndProcess();
    m_window = nullptr;
    if (m_markHelpShown && !::WritePrivateProfileStringW(L"Main", L"Help", L"1", SettingsPath().c_str())) {
        ADD_FAILURE() << "cannot mark the first-run help as shown";
        return false;
    }

    std::wstring commandLine = L"\"" + m_programCopy + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    if (!::CreateProcessW(m_programCopy.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, m_folder.c_str(),
                          &startup, &m_process)) {
        ADD_FAILURE() << "cannot start the program (error " << ::GetLastError() << ")";
        m_process = {};
        return false;
    }
    WindowSearch search = {m_process.dwProcessId, nullptr, kProgramCaption, nullptr, nullptr};
    WaitUntil(
        [&] {
            ::EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr || !IsRunning();
        },
        timeoutMs);
    m_window = search.found;
    if (!m_window) {
        ADD_FAILURE() << (IsRunning() ? "the main window did not appear" : "the program ended at its start");
        return false;
    }
    // Drawn whole before a test acts: under Wine a popup opened while the window's controls still
    // paint for the first time ends up under them on the screen.
    if (!WaitUntil([&] { return IsPaintedWhole(m_window); }, timeoutMs)) {
        ADD_FAILURE() << "the main window was not painted";
        return false;
    }
    return true;
}

bool Program::IsRunning() const {
    return m_process.hProcess && ::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}

bool Program::WaitForExit(DWORD timeoutMs) {
    if (!m_process.hProcess) {
        ADD_FAILURE() << "the program was not started";
        return false;
    }
    const bool ended = ::WaitForSingleObject(m_process.hProcess, timeoutMs) == WAIT_OBJECT_0;
    if (!ended) ADD_FAILURE() << "the program did not end within " << timeoutMs << " ms";
    return ended;
}

DWORD Program::ExitCode() const {
    DWORD code = STILL_ACTIVE;
    if (m_process.hProcess) ::GetExitCodeProcess(m_process.hProcess, &code);
    return code;
}

void Program::EndProcess() {
    if (!m_process.hProcess) return;
    if (IsRunning()) {
        ::TerminateProcess(m_process.hProcess, 1);
        ::WaitForSingleObject(m_process.hProcess, 5000);
    }
    ::CloseHandle(m_process.hThread);
    ::CloseHandle(m_process.hProcess);
    m_process = {};
}

HWND Program::Control(int id) const {
    return m_window ? ::GetDlgItem(m_window, id) : nullptr;
}

std::wstring Program::Text(int id) const {
    HWND control = Control(id);
    if (!control) return L"<no control " + std::to_wstring(id) + L">";
    return SentText(control);
}

std::wstring SentText(HWND window) {
    DWORD_PTR length = 0;
    if (!::SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &length)) {
        return L"<no answer>";
    }
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!::SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]), SMTO_ABORTIFHUNG,
                               kMessageTimeoutMs, &copied)) {
        return L"<no answer>";
    }
    text.resize(std::min<size_t>(copied, length));
    return text;
}

bool Program::IsChecked(int id) const {
    DWORD_PTR state = 0;
    return ::SendMessageTimeoutW(Control(id), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &state) &&
           state == BST_CHECKED;
}

bool Program::IsEnabled(int id) const {
    HWND control = Control(id);
    return control && ::IsWindowEnabled(control);
}

RECT Program::WindowRect() const {
    RECT rect = {};
    ::GetWindowRect(m_window, &rect);
    return rect;
}

RECT Program::ControlRect(int id) const {
    RECT rect = {};
    ::GetWindowRect(Control(id), &rect);
    return rect;
}

RECT Program::ClientRectOnScreen() const {
    RECT rect = {};
    ::GetClientRect(m_window, &rect);
    ::MapWindowPoints(m_window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

HWND Program::Focused() const {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!m_window || !::GetGUIThreadInfo(::GetWindowThreadProcessId(m_window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

int Program::FocusedId() const {
    HWND focused = Focused();
    return focused ? ::GetDlgCtrlID(focused) : 0;
}

bool Program::WaitForHandlerDone(DWORD timeoutMs) const {
    DWORD_PTR ignored = 0;
    const bool done =
        m_window && ::SendMessageTimeoutW(m_window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, timeoutMs, &ignored) != 0;
    if (!done) ADD_FAILURE() << "the program's window thread did not come back to its message loop";
    return done;
}

bool Program::WaitForFocus(int id, DWORD timeoutMs) const {
    const bool there = WaitUntil([&] { return Focused() == Control(id) && Control(id); }, timeoutMs);
    if (!there) ADD_FAILURE() << "control " << id << " did not get the focus; it is on " << FocusedId();
    return there;
}

bool Program::WaitForText(int id, const std::wstring& text, DWORD timeoutMs) const {
    const bool shown = WaitUntil([&] { return Text(id) == text; }, timeoutMs);
    if (!shown) {
        ADD_FAILURE() << "control " << id << " shows \"" << FromUtf16(Text(id)).GetString() << "\", not \""
                      << FromUtf16(text).GetString() << "\"";
    }
    return shown;
}

HWND Program::FindDialog(const wchar_t* caption) const {
    WindowSearch search = {m_process.dwProcessId, L"#32770", caption, m_window, nullptr};
    if (m_process.hProcess) ::EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND Program::WaitForDialog(const wchar_t* caption, DWORD timeoutMs) const {
    HWND found = nullptr;
    WaitUntil([&] { return (found = FindDialog(caption)) != nullptr; }, timeoutMs);
    if (!found) ADD_FAILURE() << "no dialog \"" << FromUtf16(caption).GetString() << "\" of the program";
    return found;
}

MessageBoxSeen Program::WaitForMessageBox(const wchar_t* caption, DWORD timeoutMs) const {
    MessageBoxSeen seen;
    seen.hwnd = WaitForDialog(caption, timeoutMs);
    if (seen.hwnd) seen.text = MessageBoxText(seen.hwnd);
    return seen;
}

bool Program::IsPopupMenuOpen() const {
    WindowSearch search = {m_process.dwProcessId, L"#32768", nullptr, nullptr, nullptr};
    if (m_process.hProcess) ::EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
}

HWND Program::VisibleTooltip() const {
    WindowSearch search = {m_process.dwProcessId, L"tooltips_class32", nullptr, nullptr, nullptr};
    if (m_process.hProcess) ::EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND Program::WaitForPopupMenu(DWORD timeoutMs) const {
    WindowSearch search = {m_process.dwProcessId, L"#32768", nullptr, nullptr, nullptr};
    WaitUntil(
        [&] {
            if (m_process.hProcess) ::EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        timeoutMs);
    if (!search.found) ADD_FAILURE() << "no popup menu of the program";
    return search.found;
}

bool Program::BringToFront() {
    if (!m_window) return false;
    ::SetForegroundWindow(m_window);
    // Foreground is not yet enough for keys: the program's thread must have taken the activation
    // and put its focus somewhere, or keys sent now (Alt+F4 on a busy machine) may go nowhere.
    const bool front = WaitUntil([&] {
        if (::GetForegroundWindow() != m_window) return false;
        GUITHREADINFO info = {};
        info.cbSize = sizeof info;
        return ::GetGUIThreadInfo(::GetWindowThreadProcessId(m_window, nullptr), &info) &&
               info.hwndActive == m_window && info.hwndFocus != nullptr;
    });
    if (!front) ADD_FAILURE() << "the main window did not come to the front";
    return front;
}

bool Program::MoveWindowTo(int x, int y) {
    return ::SetWindowPos(m_window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
}

bool Program::ResizeWindowTo(int width, int height) {
    return ::SetWindowPos(m_window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
}

bool Drag(POINT from, POINT to, int steps) {
    auto button = [](DWORD flags) {
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flags;
        ::SendInput(1, &input, sizeof input);
    };
    if (!MoveCursor(from)) return false;
    button(MOUSEEVENTF_LEFTDOWN);
    Pump(50);
    bool moved = true;
    for (int i = 1; i <= steps && moved; ++i) {
        moved = MoveCursor(POINT{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        Pump(20);
    }
    button(MOUSEEVENTF_LEFTUP);
    return moved;
}

std::optional<std::string> IniValue(const std::string& text, const std::string& section, const std::string& key) {
    bool inSection = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (!line.empty() && line.front() == '[') {
            const size_t close = line.find(']');
            inSection = close != std::string::npos && SameName(Trimmed(line.substr(1, close - 1)), section);
            continue;
        }
        const size_t equals = line.find('=');
        if (inSection && equals != std::string::npos && SameName(Trimmed(line.substr(0, equals)), key)) {
            return Trimmed(line.substr(equals + 1));
        }
    }
    return std::nullopt;
}

std::optional<int> IniInt(const std::string& text, const std::string& section, const std::string& key) {
    const std::optional<std::string> value = IniValue(text, section, key);
    if (!value || value->empty()) return std::nullopt;
    size_t used = 0;
    try {
        const int number = std::stoi(*value, &used);
        if (used == value->size()) return number;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

namespace {

// How far each edge of a window of this style lies further out with WS_THICKFRAME than without.
RECT SizingBorder(HWND window) {
    const DWORD style = static_cast<DWORD>(::GetWindowLongW(window, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(::GetWindowLongW(window, GWL_EXSTYLE));
    RECT thick = {0, 0, 0, 0};
    RECT thin = {0, 0, 0, 0};
    ::AdjustWindowRectEx(&thick, style | WS_THICKFRAME, FALSE, exStyle);
    ::AdjustWindowRectEx(&thin, style & ~WS_THICKFRAME, FALSE, exStyle);
    return RECT{thick.left - thin.left, thick.top - thin.top, thick.right - thin.right, thick.bottom - thin.bottom};
}

}  // namespace

RECT WithoutSizingBorder(HWND window, const RECT& outer) {
    const RECT border = SizingBorder(window);
    return RECT{outer.left - border.left, outer.top - border.top, outer.right - border.right,
                outer.bottom - border.bottom};
}

RECT WithSizingBorder(HWND window, const RECT& own) {
    const RECT border = SizingBorder(window);
    return RECT{own.left + border.left, own.top + border.top, own.right + border.right, own.bottom + border.bottom};
}

}  // namespace guitest
