// The two languages every scaling check runs in: the program started in Russian (its default) and
// the program started in English. The checks read what the screen shows in each, so they hold for
// whatever texts the program has in either language; a dialog is found by its controls, since its
// caption is the language's own.
#pragma once

#include <gtest/gtest.h>
#include <string>

#include "gui/support/Program.h"

namespace scaling {

struct LanguageRun {
    const char* name;
    LANGID id;
};

inline constexpr LanguageRun kLanguageRuns[] = {{"Russian", guitest::kRussian}, {"English", guitest::kEnglish}};

void PrintTo(const LanguageRun& language, std::ostream* os);
// The language's name as the end of a parametrized test's name.
std::string LanguageRunName(const testing::TestParamInfo<LanguageRun>& info);

// The settings file of a start in `language`: [Main] with its language key (none for Russian, the
// default) and then `keys` (lines of [Main], each ending in "\r\n").
std::string SettingsIn(const LanguageRun& language, const std::string& keys = "");

// A screenshot's name: the Russian ones as they always were, the English ones "<name>-en".
std::string ShotName(const LanguageRun& language, const std::string& name);

// The program's dialog made from template `templateId`: a visible top-level dialog of the program
// other than its main window whose controls are the template's, in order. Null (and a test
// failure naming what did show) when none is there in time.
HWND WaitForDialogOf(const guitest::Program& program, int templateId);

}  // namespace scaling
