// Program: the real trelvik.exe, run as a process of its own for a test. Each Program is a fresh
// temporary folder with a copy of the program file (so that its settings file, named after it, is
// the test's own); the test may write a settings file before the start, drives the window with
// real input and messages, reads the settings file back after the end, and the folder goes away
// with the object.
//
// Unless the test asks for the first run (AllowFirstRunHelp), each start finds [Main] Help=1 in
// the settings file, so that the About window does not open by itself two seconds later.
//
//   guitest::Program program;
//   program.WriteSettings("[Main]\nB3=16\n");
//   ASSERT_TRUE(program.Start());
//   EXPECT_EQ(L"16", program.Text(IDC_WIDTH3));
//   guitest::PressKey(VK_ESCAPE);
//   ASSERT_TRUE(program.WaitForExit());
//   EXPECT_EQ("0", guitest::IniValue(program.ReadSettings(), "MainWnd", "X").value_or("?"));
//
// Everything here reads the other process through window messages sent explicitly (WM_GETTEXT,
// BM_GETCHECK) or through calls the system answers for any process (GetWindowRect,
// GetGUIThreadInfo); nothing of the program's own code is linked into the test.
#pragma once

#include <optional>
#include <string>

#include "framework/Win32.h"
#include "gui/support/GuiTest.h"

namespace guitest {

// The main window's caption, by which it is found.
inline constexpr wchar_t kProgramCaption[] = L" Trelvik v1.2";

// The program file under test: the environment variable TRELVIK_EXE when set, otherwise
// app\trelvik.exe of the build folder that holds the running test (tests\gui\<test>.exe).
std::wstring ProgramFileUnderTest();

// The program's two languages, as its string tables and the settings file name them.
inline constexpr LANGID kRussian = MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT);
inline constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// A text of the string table of `module` (null: the test's own file) in `language`; a file with
// no table in that language gives its own.
std::wstring StringResource(HMODULE module, UINT id, LANGID language = kRussian);
// The same from the program file under test, read once and kept for the run: what the program's
// message boxes say. Empty (and a test failure) when the program file has no such text.
const wchar_t* ProgramText(UINT id, LANGID language = kRussian);

class Program {
public:
    // Makes the folder and the copy; a failure is reported as a test failure.
    Program();
    // Ends a process that is still running and removes the folder with everything in it.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    const std::wstring& Folder() const { return m_folder; }
    std::wstring SettingsPath() const;
    // The settings file as the test wants it before a start (ASCII text).
    bool WriteSettings(const std::string& text);
    // The settings file's text; empty when there is none.
    std::string ReadSettings() const;
    // Waits until the settings file holds `expected` for `key` in `section` (the program writes
    // while it runs a moment after the action that causes it); a test failure with the value found
    // when it does not in time.
    bool WaitForSetting(const std::string& section, const std::string& key, const std::string& expected,
                        DWORD timeoutMs = kTimeoutMs) const;

    // Starts the copy and waits for its visible main window, found by caption and process id.
    // May be called again after the program ended: the folder and its settings file stay.
    bool Start(DWORD timeoutMs = kTimeoutMs);
    // From now on Start leaves the first-run flag as the settings file has it.
    void AllowFirstRunHelp() { m_markHelpShown = false; }
    bool IsRunning() const;
    // Waits for the process to end; false (and a test failure) when it does not in time.
    bool WaitForExit(DWORD timeoutMs = kTimeoutMs);
    DWORD ExitCode() const;
    HANDLE Process() const { return m_process.hProcess; }
    DWORD ProcessId() const { return m_process.dwProcessId; }

    HWND Window() const { return m_window; }
    HWND Control(int id) const;
    // The control's text, by WM_GETTEXT sent to it (an edit box's text lives in the box, so the
    // caption that the system keeps for a window is not enough).
    std::wstring Text(int id) const;
    bool IsChecked(int id) const;
    bool IsEnabled(int id) const;
    RECT WindowRect() const;
    RECT ControlRect(int id) const;  // screen coordinates
    RECT ClientRectOnScreen() const;

    // The window with the keyboard focus on the program's window thread, and its control ID (0
    // when no control of any window of the program has it).
    HWND Focused() const;
    int FocusedId() const;
    // Returns once the program's window thread is back in a message loop (a message sent to the
    // window is handled there): the handler it was running has ended, e.g. the code after a dialog
    // whose window is gone. Messages still queued (input, posted) come after it.
    bool WaitForHandlerDone(DWORD timeoutMs = kTimeoutMs) const;
    // Waits until control `id` of the main window has the focus.
    bool WaitForFocus(int id, DWORD timeoutMs = kTimeoutMs) const;
    // Waits until the control shows `text`.
    bool WaitForText(int id, const std::wstring& text, DWORD timeoutMs = kTimeoutMs) const;

    // A visible top-level #32770 window of the program other than the main window, by caption.
    HWND FindDialog(const wchar_t* caption) const;
    HWND WaitForDialog(const wchar_t* caption, DWORD timeoutMs = kTimeoutMs) const;

    // A message box of the program while it is modal, found by caption; its text and buttons as
    // MessageBoxText and MessageBoxButtons read them.
    MessageBoxSeen WaitForMessageBox(const wchar_t* caption, DWORD timeoutMs = kTimeoutMs) const;
    // The program's open popup menu window (#32768), or null (and a test failure) after the timeout.
    HWND WaitForPopupMenu(DWORD timeoutMs = kTimeoutMs) const;
    // True while any popup menu window of the program is visible.
    bool IsPopupMenuOpen() const;
    // A visible tooltip window of the program, or null.
    HWND VisibleTooltip() const;

    // Makes the main window the foreground window, so that keys from SendInput reach it.
    bool BringToFront();

    // SetWindowPos from outside: handled by the program's own thread before this returns.
    bool MoveWindowTo(int x, int y);
    bool ResizeWindowTo(int width, int height);

private:
    void EndProcess();

    std::wstring m_folder;
    std::wstring m_programCopy;
    PROCESS_INFORMATION m_process = {};
    HWND m_window = nullptr;
    bool m_markHelpShown = true;
};

// A window's text by WM_GETTEXT sent to it: what an edit box or a static of another process
// shows (the caption the system keeps is not enough for them).
std::wstring SentText(HWND window);

// A real drag with the left button: press at `from`, move to `to` in `steps` moves, release.
bool Drag(POINT from, POINT to, int steps = 8);

// The value of `key` in `section` of INI text (names match without regard to case), or nothing.
std::optional<std::string> IniValue(const std::string& text, const std::string& section, const std::string& key);
std::optional<int> IniInt(const std::string& text, const std::string& section, const std::string& key);

// The rectangle a top-level window of this style has without WS_THICKFRAME, its client area
// staying where it is: what the resize manager leaves when it lets go of the program's window.
RECT WithoutSizingBorder(HWND window, const RECT& outer);
// The other way round: `own` with the sizing border put around it.
RECT WithSizingBorder(HWND window, const RECT& own);

}  // namespace guitest
