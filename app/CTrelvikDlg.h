// CTrelvikDlg: the main window. Five register rows (width button, binary form, HEX and DEC boxes,
// row menu button), the operand columns A, B, C and the command area.
#pragma once

#include <string>

#include "controls/CResizeCtrl.h"
#include "core/RegisterBank.h"
#include "dialogs/CEditV.h"
#include "framework/CDialog.h"
#include "framework/CMenu.h"
#include "framework/CToolTipCtrl.h"

class CTrelvikDlg : public CDialog {
public:
    CTrelvikDlg();
    ~CTrelvikDlg() override;

    // The HEX and DEC box of each row, then the shift count, bit count and constant boxes.
    static constexpr int kKeypadEditCount = 13;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter: the next control, never the end of the dialog.
    void OnOK() override;
    // Hands the row controls' mouse messages to the value tooltip (CTrelvikDlgValueTips.cpp).
    BOOL PreTranslateMessage(MSG* msg) override;

    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnDestroy();
    void OnHexKillFocus(UINT id);
    void OnDecKillFocus(UINT id);
    LRESULT OnRowEdited(WPARAM wParam, LPARAM lParam);
    // void OnWidthButton(UINT id)   -- the width buttons of the five rows
    void OnWidthButton(UINT id);
    // void OnBinButton(UINT id)     -- the BIN buttons of the five rows
    void OnBinButton(UINT id);

    // Command area: the ten command buttons and their routine.
    void OnCommandButton(UINT id);
    void RunCommandNumber(int number);

    // Row popup menu: the "x" buttons and the three items, which act on the menu row.
    void OnRowMenuButton(UINT id);
    void ShowRowMenu(int row);
    void OnRowClear();
    void OnRowFill();
    void OnRowInvert();

    // System menu, help and first-run help (CTrelvikDlgHelp.cpp).
    void OnSysCommand(UINT nID, LPARAM lParam);
    BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    void OnTimer(UINT_PTR nIDEvent);

    // A row text cut by its control shows whole in a tooltip (CTrelvikDlgValueTips.cpp).
    // LRESULT OnNotify(WPARAM, LPARAM NMHDR*) -- the tooltip asks for a row control's text
    LRESULT OnValueTipNotify(WPARAM wParam, LPARAM lParam);

private:
    void SyncRow(int source, int row);
    void EditRowWidth(int row);
    void EditRowBits(int row);
    void ExtendSystemMenu();
    void StartFirstRunHelp();
    void ShowAbout();
    void CreateValueTips();

    CMenu* m_pSysMenu;
    UINT_PTR m_nHelpTimer;
    HICON m_hIcon;
    std::wstring m_strSettingsPath;
    CResizeCtrl m_resize;
    int m_keypadOption;
    RegisterBank m_bank;
    CEditV m_keypadEdits[kKeypadEditCount];
    CToolTipCtrl m_valueTips;
    std::wstring m_valueTipText;  // the text handed to the tooltip, kept while it shows

    DECLARE_MESSAGE_MAP()
};
