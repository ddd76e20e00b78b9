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

constexpr char kOpenCommandPath[] = "\\shell\\open\\command";

bool FitsBuffer(std::size_t length) {
    return length < kLinkCommandBufferSize;
}

}  // namespace

std::string LinkOpenErrorMessage(int code) {
    std::string message = "Unable to open hyperlink:\n\n";
    for (const ErrorText& entry : kErrorTexts) {
        if (entry.code == code) return message + entry.text;
    }
    char unknown[48];
    std::snprintf(unknown, sizeof unknown, "Unknown Error (%d) occurred.", code);
    return message + unknown;
}

std::string CutAtPlaceholder(const std::string& command) {
    std::size_t at = command.find("\"%1\"");
    if (at == std::string::npos) at = command.find("%1");
    return at == std::string::npos ? command : command.substr(0, at);
}

bool BuildOpenCommandKey(const std::string& className, std::string& keyPath) {
    if (!FitsBuffer(className.size() + sizeof kOpenCommandPath - 1)) return false;
    keyPath = className + kOpenCommandPath;
    return true;
}

bool BuildLinkCommandLine(const std::string& registeredCommand, const std::string& target, std::string& commandLine) {
    const std::string cut = CutAtPlaceholder(registeredCommand);
    if (!FitsBuffer(cut.size() + 1 + target.size())) return false;
    commandLine = cut + " " + target;
    return true;
}
