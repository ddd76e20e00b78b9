// The row popup menu: each row's "x" button opens it; its items act on the row that opened it.
#include "app/CTrelvikDlg.h"
#include "app/MainWindowControls.h"
#include "app/TableText.h"
#include "core/RowOperations.h"
#include "res/resource.h"

namespace {

// The resource's items with their texts in the string tables: the resource keeps the Russian ones,
// the popup shows the chosen language's.
struct ItemText {
    UINT id;
    UINT text;
};
constexpr ItemText kResourceItems[] = {
    {ID_ROW_CLEAR, IDS_ROW_MENU_CLEAR}, {ID_ROW_FILL, IDS_ROW_MENU_FILL}, {ID_ROW_INVERT, IDS_ROW_MENU_INVERT}};

}  // namespace

// At the mouse pointer also when the button was pressed from the keyboard. The chosen item
// arrives afterwards as a command of its own, so the menu row must be set before the popup runs.
void CTrelvikDlg::ShowRowMenu(int row) {
    CMenu menu;
    if (!menu.LoadMenu(IDR_ROW_MENU)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    for (const ItemText& item : kResourceItems) {
        popup->ModifyMenu(item.id, MF_BYCOMMAND | MF_STRING, item.id, TableText(item.text));
    }
    m_bank.menuRow = row;
    AppendRowMenuExtras(*popup, row);
    POINT at = {0, 0};
    ::GetCursorPos(&at);
    popup->TrackPopupMenu(0, at.x, at.y, this);
}

void CTrelvikDlg::OnRowClear() {
    ClearRow(m_bank, m_texts, m_bank.menuRow, this);
}

void CTrelvikDlg::OnRowFill() {
    FillRow(m_bank, m_texts, m_bank.menuRow, this);
}

void CTrelvikDlg::OnRowInvert() {
    InvertRow(m_bank, m_texts, m_bank.menuRow, this);
}
