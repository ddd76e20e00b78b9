// CTrelvikDlg: what the row popup offers after its three items of the resource: the byte and bit
// order of the row, the row's value copied as a code literal or pasted from one, and its bits read
// as a floating-point number.
#include "app/CTrelvikDlg.h"
#include "app/ClipboardText.h"
#include "app/TableText.h"
#include "core/BitOrder.h"
#include "core/CodeLiteral.h"
#include "core/FloatForms.h"
#include "core/RowOperations.h"
#include "core/SignedDec.h"
#include "dialogs/CFloatDlg.h"
#include "dialogs/ErrorBox.h"
#include "res/resource.h"

namespace {

UINT EnabledIf(bool enabled) {
    return MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED);
}

LiteralBase BaseOfCopyItem(UINT id) {
    return id == ID_ROW_COPY_HEX ? LiteralBase::Hex : id == ID_ROW_COPY_DEC ? LiteralBase::Dec : LiteralBase::Bin;
}

}  // namespace

// The resource's popup is loaded afresh for every showing, so the additions are made for the row
// and the clipboard of this showing.
void CTrelvikDlg::AppendRowMenuExtras(CMenu& popup, int row) {
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(EnabledIf(CanReverseBytes(m_bank.widths[row])), ID_ROW_REVERSE_BYTES,
                     TableText(IDS_ROW_MENU_REVERSE_BYTES));
    popup.AppendMenu(MF_STRING, ID_ROW_REVERSE_BITS, TableText(IDS_ROW_MENU_REVERSE_BITS));
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, ID_ROW_COPY_HEX, TableText(IDS_ROW_MENU_COPY_HEX));
    popup.AppendMenu(MF_STRING, ID_ROW_COPY_DEC, TableText(IDS_ROW_MENU_COPY_DEC));
    popup.AppendMenu(MF_STRING, ID_ROW_COPY_BIN, TableText(IDS_ROW_MENU_COPY_BIN));
    popup.AppendMenu(EnabledIf(ClipboardHasText()), ID_ROW_PASTE, TableText(IDS_ROW_MENU_PASTE));
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(EnabledIf(IsFloatWidth(m_bank.widths[row])), ID_ROW_FLOAT, TableText(IDS_ROW_MENU_FLOAT));
}

// A width without whole bytes does nothing: the item was greyed for it.
void CTrelvikDlg::OnRowReverseBytes() {
    ReverseRowBytes(m_bank, m_texts, m_bank.menuRow, this);
}

void CTrelvikDlg::OnRowReverseBits() {
    ReverseRowBits(m_bank, m_texts, m_bank.menuRow, this);
}

void CTrelvikDlg::OnRowCopy(UINT id) {
    const int row = m_bank.menuRow;
    if (row < 0 || row >= kRowCount) return;
    // DEC as the box shows it, signed or not.
    const bool asShown = id == ID_ROW_COPY_DEC && m_bank.signedDec;
    PutClipboardText(m_hWnd, asShown ? RowDecText(m_bank, row)
                                     : FormatCodeLiteral(m_bank.values[row], m_bank.widths[row], BaseOfCopyItem(id)));
}

// The clipboard may have changed since the popup was shown: what it holds now is read, and
// anything but a literal (signed too, while the DEC boxes are) is refused as a rejected number is.
// A clipboard that another program keeps open is no bad number: the box says so, and a second try
// may succeed.
void CTrelvikDlg::OnRowPaste() {
    std::string text;
    const ClipboardTake taken = TakeClipboardText(m_hWnd, text);
    if (taken == ClipboardTake::Busy) {
        ShowErrorBox(*this, IDS_CLIPBOARD_BUSY);
        return;
    }
    const int row = m_bank.menuRow;
    if (taken == ClipboardTake::Text && (m_bank.signedDec ? PasteSignedIntoRow(m_bank, m_texts, row, text, this)
                                                          : PasteIntoRow(m_bank, m_texts, row, text, this))) {
        return;
    }
    ShowErrorBox(*this, IDS_BAD_NUMBER);
}

// A width other than 16, 32 or 64 does nothing: the item was greyed for it.
void CTrelvikDlg::OnRowFloat() {
    const int row = m_bank.menuRow;
    if (row < 0 || row >= kRowCount || !IsFloatWidth(m_bank.widths[row])) return;
    CFloatDlg dialog(this);
    dialog.m_width = m_bank.widths[row];
    dialog.m_bits = m_bank.values[row];
    if (dialog.DoModal() != IDOK) return;
    PutFloatIntoRow(m_bank, m_texts, row, dialog.m_bits, this);
}
