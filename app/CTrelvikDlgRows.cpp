// CTrelvikDlg: the width button and the BIN button of each row, through the width dialog and the
// bit editor.
#include "app/CTrelvikDlg.h"
#include "app/MainWindowControls.h"
#include "core/RowCommit.h"
#include "core/TextForms.h"
#include "dialogs/CEditBin.h"
#include "dialogs/CInputInt.h"
#include "settings/Settings.h"
#include "settings/WinProfile.h"

// An accepted width is stored at once and cuts the value, even when it is the width the row
// already had: that is how a value typed beyond the width is brought back inside it.
void CTrelvikDlg::EditRowWidth(int row) {
    CInputInt dialog;
    dialog.m_value = m_bank.widths[row];
    if (dialog.DoModal() != IDOK) return;

    const int width = dialog.m_value;
    WinProfile profile(m_strSettingsPath);
    WriteRowWidth(profile, row, width);
    UpdateData(TRUE);
    CommitRow(m_bank, m_texts, row, {width, m_bank.values[row] & WidthMask(width)}, this, StepAction::Width);
}

// The editor's save is the row's binary form committed.
void CTrelvikDlg::EditRowBits(int row) {
    CEditBin editor;
    editor.m_width = m_bank.widths[row];
    editor.m_value = m_bank.values[row];
    if (editor.DoModal() != IDOK) return;

    UpdateData(TRUE);
    CommitRow(m_bank, m_texts, row, {m_bank.widths[row], editor.m_value}, this, StepAction::Bin);
}
