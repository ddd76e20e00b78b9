/*
 * Turns a registered open command and a target into a command line, builds the registry key path
 * under which such a command is stored, and words the error codes of a failed start. The string
 * work is done once in templates over the character type, and the public narrow and wide overloads
 * only forward to them. Nothing here reads the registry or starts a process, and no state is kept
 * between calls.
 */
#include "controls/LinkCommand.h"

#include <cstdio>

namespace {

struct ErrorText {
    int code;
    const char* text;
};

// The shell's result codes; the started command's failures (0, 2, 3, 11) read the same.
constexpr ErrorText kErrorTexts[] = {
    {0, "The operating system is out\nof memory or resources."},
    {2, "The specified file was not found."},
    {3, "The specified path was not found."},
    {5, "The operating system denied\naccess to the specified file."},
    {8, "There was not enough memory to complete the operation."},
    {11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
    {26, "A sharing violation occurred. "},
    {27, "The filename association is\nincomplete or invalid."},
    {28, "The DDE transaction could not\nbe completed because the request timed out."},
    {29, "The DDE transaction failed."},
    {30, "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
    {31, "There is no application associated\nwith the given filename extension."},
    {32, "The specified dynamic-link library was not found."},
};

// The texts of the cut and the key path in either character type.
template <class Char>
struct Texts;
// The primary template has no definition, so using another character type fails to compile.
template <>
struct Texts<char> {
    static constexpr const char* kQuotedPlaceholder = "\"%1\"";
    static constexpr const char* kPlaceholder = "%1";
    static constexpr const char* kOpenCommandPath = "\\shell\\open\\command";
    static constexpr char kSpace = ' ';
};
template <>
struct Texts<wchar_t> {
    static constexpr const wchar_t* kQuotedPlaceholder = L"\"%1\"";
    static constexpr const wchar_t* kPlaceholder = L"%1";
    static constexpr const wchar_t* kOpenCommandPath = L"\\shell\\open\\command";
    static constexpr wchar_t kSpace = L' ';
};

// The strict comparison leaves one character of the buffer for the terminating null.
bool FitsBuffer(std::size_t length) {
    return length < kLinkCommandBufferSize;
}

template <class Char>
std::basic_string<Char> CutAt(const std::basic_string<Char>& command) {
    // The quoted form is searched first, because a match on the bare %1 inside it would leave its
    // opening quote at the end of the cut.
    std::size_t at = command.find(Texts<Char>::kQuotedPlaceholder);
    if (at == std::basic_string<Char>::npos) at = command.find(Texts<Char>::kPlaceholder);
    return at == std::basic_string<Char>::npos ? command : command.substr(0, at);
}

// On a false return keyPath keeps its old value. The class name "htmlfile" gives 8 + 19 = 27
// characters.
template <class Char>
bool BuildKey(const std::basic_string<Char>& className, std::basic_string<Char>& keyPath) {
    const std::basic_string<Char> path = Texts<Char>::kOpenCommandPath;
    if (!FitsBuffer(className.size() + path.size())) return false;
    keyPath = className + path;
    return true;
}

// Whatever follows the placeholder is dropped. With target page.htm, app.exe "%1" -x is cut to 8
// characters including its trailing space, and the result has 8 + 1 + 8 = 17, with two spaces in
// the middle. When the length does not fit, commandLine is left unchanged.
template <class Char>
bool BuildLine(const std::basic_string<Char>& registeredCommand, const std::basic_string<Char>& target,
               std::basic_string<Char>& commandLine) {
    const std::basic_string<Char> cut = CutAt(registeredCommand);
    if (!FitsBuffer(cut.size() + 1 + target.size())) return false;
    commandLine = cut + Texts<Char>::kSpace + target;
    return true;
}

}  // namespace

std::string LinkOpenErrorMessage(int code) {
    std::string message = "Unable to open hyperlink:\n\n";
    for (const ErrorText& entry : kErrorTexts) {
        if (entry.code == code) return message + entry.text;
    }
    // The longest int takes 11 characters, so the text needs at most 38 with its null.
    char unknown[48];
    std::snprintf(unknown, sizeof unknown, "Unknown Error (%d) occurred.", code);
    return message + unknown;
}

std::string CutAtPlaceholder(const std::string& command) {
    return CutAt(command);
}

std::wstring CutAtPlaceholder(const std::wstring& command) {
    return CutAt(command);
}

bool BuildOpenCommandKey(const std::string& className, std::string& keyPath) {
    return BuildKey(className, keyPath);
}

bool BuildOpenCommandKey(const std::wstring& className, std::wstring& keyPath) {
    return BuildKey(className, keyPath);
}

bool BuildLinkCommandLine(const std::string& registeredCommand, const std::string& target, std::string& commandLine) {
    return BuildLine(registeredCommand, target, commandLine);
}

// The character type is deduced from the arguments, so both overloads follow the same cut and
// length rule, counted in characters rather than bytes.
bool BuildLinkCommandLine(const std::wstring& registeredCommand, const std::wstring& target,
                          std::wstring& commandLine) {
    return BuildLine(registeredCommand, target, commandLine);
}
