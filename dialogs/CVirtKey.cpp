#include "dialogs/CVirtKey.h"

#include "controls/DisplayScaling.h"
#include "res/resource.h"

namespace {

// What each key appends, in the order of the key IDs.
constexpr char kKeyChars[] = "1234567890ABCDEF";
static_assert(sizeof kKeyChars - 1 == IDC_KEYPAD_KEY_F - IDC_KEYPAD_KEY_1 + 1, "one character per key");

// The letter keys come last: "A" is the eleventh key.
constexpr int kFirstLetterKey = IDC_KEYPAD_KEY_A;

}  // namespace

BEGIN_MESSAGE_MAP(CVirtKey, CDialog)
ON_COMMAND_RANGE(IDC_KEYPAD_KEY_1, IDC_KEYPAD_KEY_F, &CVirtKey::OnKey)
ON_BN_CLICKED(IDC_KEYPAD_OK, &CVirtKey::OnKeypadOk)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

// No window of the dialog translates messages.
CVirtKey::CVirtKey() : CDialog(IDD_VIRTKEY) {
    m_translateMessages = false;
}

BOOL CVirtKey::OnInitDialog() {
    CDialog::OnInitDialog();
    FitControlsToTexts(m_hWnd);
    if (!m_hex) {
        for (int id = kFirstLetterKey; id <= IDC_KEYPAD_KEY_F; ++id) ::EnableWindow(::GetDlgItem(m_hWnd, id), FALSE);
    }
    return TRUE;  // the field, first in tab order, gets the focus
}

void CVirtKey::OnOK() {}

// The caret and any selection in the field are ignored on purpose: a key always appends.
void CVirtKey::OnKey(UINT id) {
    CString text;
    GetDlgItemText(IDC_KEYPAD_TEXT, text);
    text += kKeyChars[id - IDC_KEYPAD_KEY_1];
    SetDlgItemText(IDC_KEYPAD_TEXT, text);
}

// Whatever was typed is accepted; only the blanks around it go.
void CVirtKey::OnKeypadOk() {
    GetDlgItemText(IDC_KEYPAD_TEXT, m_text);
    m_text.TrimRight();
    m_text.TrimLeft();
    EndDialog(IDOK);
}

// Handled and dropped, so that F1 in the keypad does not reach the main window's help.
BOOL CVirtKey::OnHelpInfo(HELPINFO*) {
    return TRUE;
}
