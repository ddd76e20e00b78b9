// CTrelvikDlg: "English", the menu item after signed DEC: every text of the program in English
// instead of Russian, at once in the main window and in every window opened after. Off (the
// default) every text is the Russian one of the templates and the Russian string table.
#include "app/CTrelvikDlg.h"
#include "app/ProgramLanguage.h"
#include "controls/DisplayScaling.h"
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

// The fitting runs once, at the opening, and only widens: fitted to the texts of the language shown
// alone, the window would cut the longer texts of the other one when the user switches while it is
// open. So each language's texts are put in for a fitting of their own, the chosen one's last. The
// English texts are no wider than the Russian ones, so a window started in Russian is laid out as
// it always was. At the templates' scaling nothing is fitted (every text of both fits the template,
// as the window tests check), and the texts are not swapped for nothing.
void CTrelvikDlg::FitControlsToTextsOfEitherLanguage() {
    if (ScreenDpi() == kDesignDpi) return;
    const LANGID chosen = ResourceLanguage();
    for (const Language language : {Language::Russian, Language::English}) {
        if (LanguageId(language) == chosen) continue;
        SetResourceLanguage(LanguageId(language));
        ApplyDialogTexts(m_hWnd, IDD_TRELVIK_DIALOG);
        FitControlsToTexts(m_hWnd);
    }
    SetResourceLanguage(chosen);
    ApplyDialogTexts(m_hWnd, IDD_TRELVIK_DIALOG);
    FitControlsToTexts(m_hWnd);
}

void CTrelvikDlg::RetextMainWindow() {
    ApplyDialogTexts(m_hWnd, IDD_TRELVIK_DIALOG);
    RetextSystemMenu();
}
