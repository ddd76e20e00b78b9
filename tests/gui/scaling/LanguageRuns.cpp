#include "LanguageRuns.h"

#include <ostream>

#include "LayoutCheck.h"
#include "gui/support/Language.h"
#include "win32/resources/DialogTemplate.h"

namespace scaling {

namespace {

bool HasControlsOf(HWND dialog, const DialogTemplate& t) {
    size_t i = 0;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT), ++i) {
        if (i >= t.items.size() || static_cast<WORD>(::GetDlgCtrlID(child)) != static_cast<WORD>(t.items[i].id))
            return false;
    }
    return i == t.items.size();
}

}  // namespace

void PrintTo(const LanguageRun& language, std::ostream* os) {
    *os << language.name;
}

std::string LanguageRunName(const testing::TestParamInfo<LanguageRun>& info) {
    return info.param.name;
}

std::string SettingsIn(const LanguageRun& language, const std::string& keys) {
    const std::string main = language.id == guitest::kEnglish ? guitest::kEnglishSettings : "[Main]\r\n";
    return main + keys;
}

std::string ShotName(const LanguageRun& language, const std::string& name) {
    return language.id == guitest::kEnglish ? name + "-en" : name;
}

HWND WaitForDialogOf(const guitest::Program& program, int templateId) {
    const DialogTemplate t = LoadDialogTemplate(templateId);
    if (!t.found) {
        ADD_FAILURE() << "no template " << templateId << " in the test's copy of the resources";
        return nullptr;
    }
    HWND shown = nullptr;
    const bool found = guitest::WaitUntil([&] {
        shown = program.FindDialog(nullptr);
        return shown && HasControlsOf(shown, t);
    });
    if (!found) {
        ADD_FAILURE() << "no dialog of template " << templateId << " of the program"
                      << (shown ? ", only " + Describe(shown) : std::string());
        return nullptr;
    }
    return shown;
}

}  // namespace scaling
