// CTrelvikDlg: "English", the menu item after signed DEC: every text of the program in English
// instead of Russian, at once in the main window and in every window opened after. Off (the
// default) every text is the Russian one of the templates and the Russian string table.
#include "app/CTrelvikDlg.h"
#include "app/ProgramLanguage.h"
#include "framework/DialogTexts.h"
#include "framework/ResourceLanguage.h"
#include "res/resource.h"
#include "settings/LanguageOption.h"
#include "settings/WinProfile.h"

// The language itself was chosen before the window opened (CTrelvikApp): the templates' texts
// were already the chosen ones when the controls were fitted to them.
void CTrelvikDlg::RestoreLanguage() {
    m_english = ResourceLanguage() == LanguageId(Language::English);
}

void CTrelvikDlg::ToggleEnglish() {
    m_english = !m_english;
    const Language language = m_english ? Language::English : Language::Russian;
    SetResourceLanguage(LanguageId(language));
    WinProfile profile(m_strSettingsPath);
    WriteLanguage(profile, language);
    RetextMainWindow();
}

// The controls were fitted to their texts once, at the opening (controls/DisplayScaling), and are
// not fitted again: the texts of both languages fit the room the window has at 96, 144 and 192 DPI,
// whichever language it opened in (the scaling window tests check it after a change in each
// direction), so a change keeps the layout and every place stays as it was.
void CTrelvikDlg::RetextMainWindow() {
    ApplyDialogTexts(m_hWnd, IDD_TRELVIK_DIALOG);
    RenameForScreenReaders();
    RetextSystemMenu();
    RetextHistory();
}
