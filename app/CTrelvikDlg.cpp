#include "app/CTrelvikDlg.h"

#include "app/MainWindowControls.h"
#include "app/MainWindowLayout.h"
#include "controls/DisplayScaling.h"
#include "core/Commands.h"
#include "core/TextForms.h"
#include "dialogs/CHistoryDlg.h"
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

// The icon resource's own image for the system's size at this scaling; not shared, as it is
// loaded at a size of our choosing.
HICON LoadProgramIcon(int widthMetric, int heightMetric) {
    return static_cast<HICON>(::LoadImageW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON,
                                           ::GetSystemMetrics(widthMetric), ::GetSystemMetrics(heightMetric),
                                           LR_DEFAULTCOLOR));
}

}  // namespace

BEGIN_MESSAGE_MAP(CTrelvikDlg, CDialog)
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_WM_DESTROY()
ON_WM_SYSCOMMAND()
ON_WM_HELPINFO()
ON_WM_TIMER()
ON_MESSAGE(WM_CONTEXTMENU, &CTrelvikDlg::OnContextMenu)
ON_MESSAGE(UM_ROW_EDITED, &CTrelvikDlg::OnRowEdited)
ON_MESSAGE(WM_NOTIFY, &CTrelvikDlg::OnValueTipNotify)
ON_MESSAGE(CTrelvikDlg::kDecTextRefusedMessage, &CTrelvikDlg::OnDecTextRefused)
ON_MESSAGE(WM_ENABLE, &CTrelvikDlg::OnEnableHistory)
// Each row r: its width button, BIN button, HEX and DEC boxes and "x" button, with r.
ON_BN_CLICKED_ARG(IDC_WIDTH0, &CTrelvikDlg::EditRowWidth, 0)
ON_BN_CLICKED_ARG(IDC_BIN0, &CTrelvikDlg::EditRowBits, 0)
ON_EN_KILLFOCUS_ARG(IDC_HEX0, &CTrelvikDlg::OnHexKillFocus, 0)
ON_EN_KILLFOCUS_ARG(IDC_DEC0, &CTrelvikDlg::OnDecKillFocus, 0)
ON_BN_CLICKED_ARG(IDC_ROWMENU0, &CTrelvikDlg::ShowRowMenu, 0)
ON_BN_CLICKED_ARG(IDC_WIDTH1, &CTrelvikDlg::EditRowWidth, 1)
ON_BN_CLICKED_ARG(IDC_BIN1, &CTrelvikDlg::EditRowBits, 1)
ON_EN_KILLFOCUS_ARG(IDC_HEX1, &CTrelvikDlg::OnHexKillFocus, 1)
ON_EN_KILLFOCUS_ARG(IDC_DEC1, &CTrelvikDlg::OnDecKillFocus, 1)
ON_BN_CLICKED_ARG(IDC_ROWMENU1, &CTrelvikDlg::ShowRowMenu, 1)
ON_BN_CLICKED_ARG(IDC_WIDTH2, &CTrelvikDlg::EditRowWidth, 2)
ON_BN_CLICKED_ARG(IDC_BIN2, &CTrelvikDlg::EditRowBits, 2)
ON_EN_KILLFOCUS_ARG(IDC_HEX2, &CTrelvikDlg::OnHexKillFocus, 2)
ON_EN_KILLFOCUS_ARG(IDC_DEC2, &CTrelvikDlg::OnDecKillFocus, 2)
ON_BN_CLICKED_ARG(IDC_ROWMENU2, &CTrelvikDlg::ShowRowMenu, 2)
ON_BN_CLICKED_ARG(IDC_WIDTH3, &CTrelvikDlg::EditRowWidth, 3)
ON_BN_CLICKED_ARG(IDC_BIN3, &CTrelvikDlg::EditRowBits, 3)
ON_EN_KILLFOCUS_ARG(IDC_HEX3, &CTrelvikDlg::OnHexKillFocus, 3)
ON_EN_KILLFOCUS_ARG(IDC_DEC3, &CTrelvikDlg::OnDecKillFocus, 3)
ON_BN_CLICKED_ARG(IDC_ROWMENU3, &CTrelvikDlg::ShowRowMenu, 3)
ON_BN_CLICKED_ARG(IDC_WIDTH4, &CTrelvikDlg::EditRowWidth, 4)
ON_BN_CLICKED_ARG(IDC_BIN4, &CTrelvikDlg::EditRowBits, 4)
ON_EN_KILLFOCUS_ARG(IDC_HEX4, &CTrelvikDlg::OnHexKillFocus, 4)
ON_EN_KILLFOCUS_ARG(IDC_DEC4, &CTrelvikDlg::OnDecKillFocus, 4)
ON_BN_CLICKED_ARG(IDC_ROWMENU4, &CTrelvikDlg::ShowRowMenu, 4)
// The row menu's items act on the menu row.
ON_COMMAND(ID_ROW_CLEAR, &CTrelvikDlg::OnRowClear)
ON_COMMAND(ID_ROW_FILL, &CTrelvikDlg::OnRowFill)
ON_COMMAND(ID_ROW_INVERT, &CTrelvikDlg::OnRowInvert)
// The row popup's additions.
ON_COMMAND(ID_ROW_REVERSE_BYTES, &CTrelvikDlg::OnRowReverseBytes)
ON_COMMAND(ID_ROW_REVERSE_BITS, &CTrelvikDlg::OnRowReverseBits)
ON_COMMAND_RANGE(ID_ROW_COPY_HEX, ID_ROW_COPY_BIN, &CTrelvikDlg::OnRowCopy)
ON_COMMAND(ID_ROW_PASTE, &CTrelvikDlg::OnRowPaste)
ON_COMMAND(ID_ROW_FLOAT, &CTrelvikDlg::OnRowFloat)
// The ten command buttons, each with its command.
ON_BN_CLICKED_ARG(IDC_SHL, &CTrelvikDlg::RunCommandNumber, int(CommandKind::ShiftLeft))
ON_BN_CLICKED_ARG(IDC_SHR, &CTrelvikDlg::RunCommandNumber, int(CommandKind::ShiftRight))
ON_BN_CLICKED_ARG(IDC_AND, &CTrelvikDlg::RunCommandNumber, int(CommandKind::And))
ON_BN_CLICKED_ARG(IDC_OR, &CTrelvikDlg::RunCommandNumber, int(CommandKind::Or))
ON_BN_CLICKED_ARG(IDC_XOR, &CTrelvikDlg::RunCommandNumber, int(CommandKind::Xor))
ON_BN_CLICKED_ARG(IDC_COPY, &CTrelvikDlg::RunCommandNumber, int(CommandKind::CopyBits))
ON_BN_CLICKED_ARG(IDC_ADD, &CTrelvikDlg::RunCommandNumber, int(CommandKind::Add))
ON_BN_CLICKED_ARG(IDC_SUB, &CTrelvikDlg::RunCommandNumber, int(CommandKind::Subtract))
ON_BN_CLICKED_ARG(IDC_MUL, &CTrelvikDlg::RunCommandNumber, int(CommandKind::Multiply))
ON_BN_CLICKED_ARG(IDC_DIV, &CTrelvikDlg::RunCommandNumber, int(CommandKind::Divide))
// The command parameter boxes, for the undo keys' typing rule.
ON_EN_KILLFOCUS_ARG(IDC_SHIFT_COUNT, &CTrelvikDlg::OnParameterKillFocus, IDC_SHIFT_COUNT)
ON_EN_KILLFOCUS_ARG(IDC_BIT_COUNT, &CTrelvikDlg::OnParameterKillFocus, IDC_BIT_COUNT)
ON_EN_KILLFOCUS_ARG(IDC_CONSTANT, &CTrelvikDlg::OnParameterKillFocus, IDC_CONSTANT)
END_MESSAGE_MAP()

CTrelvikDlg::CTrelvikDlg()
    : CDialog(IDD_TRELVIK_DIALOG, nullptr),
      m_pSysMenu(nullptr),
      m_nHelpTimer(0),
      m_hIcon(LoadProgramIcon(SM_CXICON, SM_CYICON)),
      m_keypadOption(0),
      m_texts(*this),
      m_hSmallIcon(LoadProgramIcon(SM_CXSMICON, SM_CYSMICON)) {}

CTrelvikDlg::~CTrelvikDlg() {
    if (m_hSmallIcon) ::DestroyIcon(m_hSmallIcon);
    if (m_hIcon) ::DestroyIcon(m_hIcon);
}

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
    FitControlsToTexts(m_hWnd);
    UseCrispCommandFont();

    // Registered before the geometry is restored, so that a restored size is laid out at once.
    m_resize.Attach(m_hWnd);
    for (const ResizeRule& rule : kResizeRules) {
        m_resize.AddControl(::GetDlgItem(m_hWnd, rule.id), rule.left, rule.top, rule.width, rule.height);
    }
    m_resize.ShowGrip();
    // The designed size, with the sizing border just added, is the smallest the window gets.
    m_resize.LockMinimumSize();

    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    // The caption gets the image drawn for its size: the large one shrunk there blurs the grid.
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hSmallIcon));

    m_strSettingsPath = ProgramSettingsPath();
    WinProfile profile(m_strSettingsPath);
    // A place stored at another display scaling keeps its meaning: its size scales by the ratio.
    m_resize.ScaleRestoredSize(ReadWindowGeometryDpi(profile, kMainWindowSection), ScreenDpi());
    m_resize.RestoreGeometry(kMainWindowSection, m_strSettingsPath);

    m_keypadOption = ReadKeypadOption(profile);
    RestoreOnTop();
    RestoreSignedDec();
    RestoreLanguage();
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
// text through the box's EN_KILLFOCUS; on a focused push button (row 0's width button at the
// start, or one clicked) Enter clicks it, on both systems alike.
void CTrelvikDlg::OnOK() {
    if (!ClickFocusedPushButton()) SendMessage(WM_NEXTDLGCTL, 0, 0);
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
    CloseHistory();
    m_resize.SaveGeometry(kMainWindowSection, m_strSettingsPath);
    if (!m_strSettingsPath.empty()) {
        WinProfile profile(m_strSettingsPath);
        WriteWindowGeometryDpi(profile, kMainWindowSection, ScreenDpi());
    }
    if (m_nHelpTimer != 0) {
        KillTimer(m_nHelpTimer);
        m_nHelpTimer = 0;
    }
    m_valueTips.DestroyWindow();
    CDialog::OnDestroy();
}

// The command buttons' texts are single symbols and short words on small buttons. Smoothed, a
// thin glyph such as the "*" of the dialog's font comes out as a few grey pixels at some scalings
// (a faint dot at 144 DPI) and looks greyed though the button is enabled: drawn without smoothing,
// in the same face and size, every glyph is made of whole pixels of the text colour.
void CTrelvikDlg::UseCrispCommandFont() {
    LOGFONTA font = {};
    if (!CFont::GetLogFontOf(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)), &font)) return;
    font.lfQuality = NONANTIALIASED_QUALITY;
    if (!m_commandFont.CreateFontIndirect(&font)) return;
    for (const int id : kCommandButtonIds) {
        ::SendDlgItemMessageW(m_hWnd, id, WM_SETFONT, reinterpret_cast<WPARAM>(m_commandFont.m_hObject), FALSE);
    }
}

void CTrelvikDlg::OnHexKillFocus(int row) {
    SyncRow(FromHex, row);
}

void CTrelvikDlg::OnDecKillFocus(int row) {
    if (!SyncRow(FromDec, row)) ReportRefusedDecText(row);
}

// A keypad entry has replaced a box's text. The parameter boxes (rows 10 to 12) are read only
// when a command runs.
LRESULT CTrelvikDlg::OnRowEdited(WPARAM wParam, LPARAM lParam) {
    if (wParam < static_cast<WPARAM>(kRowCount) &&
        !SyncRow(static_cast<int>(lParam), static_cast<int>(wParam), "клавиатура")) {
        ReportRefusedDecText(static_cast<int>(wParam));
    }
    return 1;
}

bool CTrelvikDlg::SyncRow(int source, int row, const char* action) {
    return ::SyncRow(m_bank, m_texts, source, row, this, action);
}
