// The parts of opening a link that need no window: the texts of the failure box, and the command
// line built from the browser's registered open command. No window header, so they are tested
// natively.
#pragma once

#include <cstddef>
#include <string>

// The fallback's command buffer: two paths' worth, the terminating zero included. The wide forms
// below count characters against it.
inline constexpr std::size_t kLinkCommandBufferSize = 520;

// The whole text of the failure box for a result code of the shell or of the started command.
std::string LinkOpenErrorMessage(int code);

// The command up to its placeholder: the first "%1" in double quotes (the opening quote goes
// too), else the first bare %1; a command without one stays whole.
std::string CutAtPlaceholder(const std::string& command);
std::wstring CutAtPlaceholder(const std::wstring& command);

// Class name + "\shell\open\command". False (keyPath untouched) when it would not fit the buffer.
bool BuildOpenCommandKey(const std::string& className, std::string& keyPath);
bool BuildOpenCommandKey(const std::wstring& className, std::wstring& keyPath);

// The cut command, a space and the target, unquoted. False (commandLine untouched) when it would
// not fit the buffer.
bool BuildLinkCommandLine(const std::string& registeredCommand, const std::string& target, std::string& commandLine);
bool BuildLinkCommandLine(const std::wstring& registeredCommand, const std::wstring& target, std::wstring& commandLine);
