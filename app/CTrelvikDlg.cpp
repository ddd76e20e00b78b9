#include "app/CTrelvikDlg.h"

#include "app/DialogControlText.h"
#include "core/RowControls.h"
#include "core/TextForms.h"
#include "dialogs/RowEditedMessage.h"
#include "framework/CDC.h"
#include "framework/CWinApp.h"
#include "framework/DDX.h"
#include "framework/Geometry.h"
#include "res/resource.h"
#include "settings/Settings.h"
#include "settings/SettingsPath.h"
#include "settings/WinProfile.h"

namespace {

constexpr char kCaption[] = " Trelvik v1.2";

// Rows of UM_ROW_EDITED beyond the five registers: the keypad only fills in these boxes.
constexpr int kShiftCountRow = 10;
constexpr int kBitCountRow = 11;
constexpr int kConstantRow = 12;

struct KeypadEditSetup {
    int id;
    int row;
    RowSource source;
};

// In the order of the dialog's edit members.
constexpr KeypadEditSetup kKeypadEdits[CTrelvikDlg::kKeypadEditCount] = {
    {IDC_HEX0, 0, FromHex},
    {IDC_DEC0, 0, FromDec},
    {IDC_HEX1, 1, FromHex},
    {IDC_DEC1, 1, FromDec},
    {IDC_HEX2, 2, FromHex},
    {IDC_DEC2, 2, FromDec},
    {IDC_HEX3, 3, FromHex},
    {IDC_DEC3, 3, FromDec},
    {IDC_HEX4, 4, FromHex},
    {IDC_DEC4, 4, FromDec},
    {IDC_SHIFT_COUNT, kShiftCountRow, FromDec},
    {IDC_BIT_COUNT, kBitCountRow, FromDec},
    {IDC_CONSTANT, kConstantRow, FromDec},
};

// Hundredths of a client size change: left edge, top edge, width, height. A wider window gives
// the binary forms most of the room; the boxes shift to stay side by side, the row menu buttons
// keep to the right edge and the labels to the middle of their columns.
struct ResizeRule {
    int id;
    int left, top, width, height;
};

constexpr ResizeRule kResizeRules[] = {
    {IDC_LABEL_BIN, 35, 0, 0, 0}, {IDC_LABEL_HEX, 75, 0, 0, 0}, {IDC_LABEL_DEC, 90, 0, 0, 0},
    {IDC_ROWMENU0, 100, 0, 0, 0}, {IDC_ROWMENU1, 100, 0, 0, 0}, {IDC_ROWMENU2, 100, 0, 0, 0},
    {IDC_ROWMENU3, 100, 0, 0, 0}, {IDC_ROWMENU4, 100, 0, 0, 0}, {IDC_BIN0, 0, 0, 70, 0},
    {IDC_HEX0, 70, 0, 12, 0},     {IDC_DEC0, 82, 0, 18, 0},     {IDC_BIN1, 0, 0, 70, 0},
    {IDC_HEX1, 70, 0, 12, 0},     {IDC_DEC1, 82, 0, 18, 0},     {IDC_BIN2, 0, 0, 70, 0},
    {IDC_HEX2, 70, 0, 12, 0},     {IDC_DEC2, 82, 0, 18, 0},     {IDC_BIN3, 0, 0, 70, 0},
    {IDC_HEX3, 70, 0, 12, 0},     {IDC_DEC3, 82, 0, 18, 0},     {IDC_BIN4, 0, 0, 70, 0},
    {IDC_HEX4, 70, 0, 12, 0},     {IDC_DEC4, 82, 0, 18, 0},
};

int RowOf(const int (&ids)[kRowCount], UINT id) {
    for (int row = 0; row < kRowCount; ++row) {
        if (ids[row] == static_cast<int>(id)) return row;
    }
    return -1;
}

}  // namespace

BEGIN_MESSAGE_MAP(CTrelvikDlg, CDialog)
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_WM_DESTROY()
ON_WM_SYSCOMMAND()
ON_WM_HELPINFO()
ON_WM_TIMER()
ON_MESSAGE(UM_ROW_EDITED, &CTrelvikDlg::OnRowEdited)
ON_MESSAGE(WM_NOTIFY, &CTrelvikDlg::OnValueTipNotify)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_HEX0, IDC_HEX0, &CTrelvikDlg::OnHexKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_DEC0, IDC_DEC0, &CTrelvikDlg::OnDecKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_HEX1, IDC_HEX1, &CTrelvikDlg::OnHexKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_DEC1, IDC_DEC1, &CTrelvikDlg::OnDecKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_HEX2, IDC_HEX2, &CTrelvikDlg::OnHexKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_DEC2, IDC_DEC2, &CTrelvikDlg::OnDecKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_HEX3, IDC_HEX3, &CTrelvikDlg::OnHexKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_DEC3, IDC_DEC3, &CTrelvikDlg::OnDecKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_HEX4, IDC_HEX4, &CTrelvikDlg::OnHexKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_DEC4, IDC_DEC4, &CTrelvikDlg::OnDecKillFocus)
ON_CONTROL_RANGE(BN_CLICKED, IDC_WIDTH0, IDC_WIDTH0, &CTrelvikDlg::OnWidthButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_BIN0, IDC_BIN0, &CTrelvikDlg::OnBinButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_WIDTH1, IDC_WIDTH1, &CTrelvikDlg::OnWidthButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_BIN1, IDC_BIN1, &CTrelvikDlg::OnBinButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_WIDTH2, IDC_WIDTH2, &CTrelvikDlg::OnWidthButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_BIN2, IDC_BIN2, &CTrelvikDlg::OnBinButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_WIDTH3, IDC_WIDTH3, &CTrelvikDlg::OnWidthButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_BIN3, IDC_BIN3, &CTrelvikDlg::OnBinButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_WIDTH4, IDC_WIDTH4, &CTrelvikDlg::OnWidthButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_BIN4, IDC_BIN4, &CTrelvikDlg::OnBinButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_ROWMENU0, IDC_ROWMENU0, &CTrelvikDlg::OnRowMenuButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_ROWMENU1, IDC_ROWMENU1, &CTrelvikDlg::OnRowMenuButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_ROWMENU2, IDC_ROWMENU2, &CTrelvikDlg::OnRowMenuButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_ROWMENU3, IDC_ROWMENU3, &CTrelvikDlg::OnRowMenuButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_ROWMENU4, IDC_ROWMENU4, &CTrelvikDlg::OnRowMenuButton)
ON_COMMAND(ID_ROW_CLEAR, &CTrelvikDlg::OnRowClear)
ON_COMMAND(ID_ROW_FILL, &CTrelvikDlg::OnRowFill)
ON_COMMAND(ID_ROW_INVERT, &CTrelvikDlg::OnRowInvert)
// Commands 0 to 9, in this order.
ON_CONTROL_RANGE(BN_CLICKED, IDC_SHL, IDC_SHL, &CTrelvikDlg::OnCommandButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_SHR, IDC_SHR, &CTrelvikDlg::OnCommandButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_AND, IDC_AND, &CTrelvikDlg::OnCommandButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_OR, IDC_OR, &CTrelvikDlg::OnCommandButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_XOR, IDC_XOR, &CTrelvikDlg::OnCommandButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_COPY, IDC_COPY, &CTrelvikDlg::OnCommandButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_ADD, IDC_ADD, &CTrelvikDlg::OnCommandButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_SUB, IDC_SUB, &CTrelvikDlg::OnCommandButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_MUL, IDC_MUL, &CTrelvikDlg::OnCommandButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_DIV, IDC_DIV, &CTrelvikDlg::OnCommandButton)
END_MESSAGE_MAP()

CTrelvikDlg::CTrelvikDlg()
    : CDialog(IDD_TRELVIK_DIALOG, nullptr),
      m_pSysMenu(nullptr),
      m_nHelpTimer(0),
      m_hIcon(::LoadIconW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME))),
      m_keypadOption(0) {}

CTrelvikDlg::~CTrelvikDlg() = default;

void CTrelvikDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, IDC_RADIO_A0, m_bank.A);
    DDX_Radio(pDX, IDC_RADIO_B0, m_bank.B);
    DDX_Radio(pDX, IDC_RADIO_C0, m_bank.C);
    // Subclassing the boxes lets them open the keypad on a click.
    for (int i = 0; i < kKeypadEditCount; ++i) DDX_Control(pDX, kKeypadEdits[i].id, m_keypadEdits[i]);
}

BOOL CTrelvikDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(kCaption);

    // Registered before the geometry is restored, so that a restored size is laid out at once.
    m_resize.Attach(m_hWnd);
    for (const ResizeRule& rule : kResizeRules) {
        m_resize.AddControl(::GetDlgItem(m_hWnd, rule.id), rule.left, rule.top, rule.width, rule.height);
    }
    m_resize.ShowGrip();
    // The designed size, with the sizing border just added, is the smallest the window gets.
    m_resize.LockMinimumSize();

    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));

    m_strSettingsPath = ProgramSettingsPath();
    m_resize.RestoreGeometry(kMainWindowSection, m_strSettingsPath);

    WinProfile profile(m_strSettingsPath);
    m_keypadOption = ReadKeypadOption(profile);
    ExtendSystemMenu();

    // The DEC boxes are still empty: every row starts at 0, written in its own width.
    for (int row = 0; row < kRowCount; ++row) {
        m_bank.widths[row] = ReadRowWidth(profile, row);
        SetDlgItemInt(kWidthButtonIds[row], static_cast<UINT>(m_bank.widths[row]), FALSE);
        SyncRow(FromDec, row);
    }

    m_bank.A = m_bank.B = m_bank.C = 0;
    UpdateData(FALSE);
    StartFirstRunHelp();

    for (int i = 0; i < kKeypadEditCount; ++i) {
        CEditV& edit = m_keypadEdits[i];
        edit.m_pKeypadOption = &m_keypadOption;
        edit.m_hNotifyWnd = m_hWnd;
        edit.m_row = kKeypadEdits[i].row;
        edit.m_source = kKeypadEdits[i].source;
    }
    CreateValueTips();

    // The system focuses the first tab stop: the width button of row 0.
    return TRUE;
}

// The dialog has no default button, so Enter arrives here. Moving on commits a typed HEX or DEC
// text through the box's EN_KILLFOCUS.
//
// Enter on a focused push button clicks it. The dialog manager does that itself once the button
// is its default button, but Wine's does not make a push button the default one when it got the
// focus at the start (row 0's width button) or from a mouse click, so Enter there arrives as IDOK;
// such a button is clicked here, and the program behaves the same on both systems.
void CTrelvikDlg::OnOK() {
    HWND focus = ::GetFocus();
    const bool onPushButton =
        focus && ::IsChild(m_hWnd, focus) &&
        (::SendMessageW(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
    if (onPushButton) {
        ::SendMessageW(focus, BM_CLICK, 0, 0);
        return;
    }
    SendMessage(WM_NEXTDLGCTL, 0, 0);
}

void CTrelvikDlg::OnPaint() {
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.m_hDC), 0);
    CRect client;
    GetClientRect(&client);
    const int x = (client.Width() - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.Height() - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CTrelvikDlg::OnQueryDragIcon() {
    return static_cast<HCURSOR>(m_hIcon);
}

// The resize manager sees WM_DESTROY first: it has let go of the window and taken away the sizing
// border it added, so the stored rectangle is the window's own.
void CTrelvikDlg::OnDestroy() {
    m_resize.SaveGeometry(kMainWindowSection, m_strSettingsPath);
    if (m_nHelpTimer != 0) {
        KillTimer(m_nHelpTimer);
        m_nHelpTimer = 0;
    }
    CDialog::OnDestroy();
}

void CTrelvikDlg::OnHexKillFocus(UINT id) {
    SyncRow(FromHex, RowOf(kHexEditIds, id));
}

void CTrelvikDlg::OnDecKillFocus(UINT id) {
    SyncRow(FromDec, RowOf(kDecEditIds, id));
}

// A keypad entry has replaced a box's text. The parameter boxes (rows 10 to 12) are read only
// when a command runs.
LRESULT CTrelvikDlg::OnRowEdited(WPARAM wParam, LPARAM lParam) {
    if (wParam < static_cast<WPARAM>(kRowCount)) SyncRow(static_cast<int>(lParam), static_cast<int>(wParam));
    return 1;
}

void CTrelvikDlg::SyncRow(int source, int row) {
    DialogControlText texts(*this);
    ::SyncRow(m_bank, texts, source, row);
}
