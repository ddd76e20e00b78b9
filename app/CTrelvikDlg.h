// CTrelvikDlg: the main window. Five register rows (width button, binary form, HEX and DEC boxes,
// row menu button), the operand columns A, B, C and the command area.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/DialogControlText.h"
#include "app/MainWindowControls.h"
#include "controls/CResizeCtrl.h"
#include "core/RegisterBank.h"
#include "core/RowCommit.h"
#include "core/StepHistory.h"
#include "dialogs/CEditV.h"
#include "framework/CDialog.h"
#include "framework/CFont.h"
#include "framework/CMenu.h"
#include "framework/CToolTipCtrl.h"

class CHistoryDlg;

// Every change of the registers is recorded as a step (CTrelvikDlgHistory.cpp), so that it can be
// undone and redone.
class CTrelvikDlg : public CDialog, private StepRecorder {
public:
    CTrelvikDlg();
    ~CTrelvikDlg() override;

    // The HEX and DEC box of each row, then the shift count, bit count and constant boxes.
    static constexpr int kKeypadEditCount = 13;

    // The main window's timers: the help shown once at the first start, and a refused DEC text's
    // report waiting for a dialog or menu to end.
    enum Timer : UINT_PTR { kFirstRunHelpTimer = 1, kDecRefusedRetryTimer = 2 };
    // The steps of the registers' changes while the program runs.
    StepHistory m_history;
    // Called, when set, after every step recorded, undone or redone and every move to a step: the
    // history window sets it while it is open.
    std::function<void()> m_onHistoryChanged;
    // Brings the registers to the state right after the first `applied` steps, as one move, and
    // shows every row that changed. Never a message box.
    void GoToHistoryStep(size_t applied);
    // Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z; with nothing to undo or redo, nothing happens.
    void UndoStep();
    void RedoStep();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter: the next control, never the end of the dialog.
    void OnOK() override;
    // Hands the row controls' mouse messages to the value tooltip (CTrelvikDlgValueTips.cpp) and
    // takes the undo and redo keys (CTrelvikDlgHistory.cpp).
    BOOL PreTranslateMessage(MSG* msg) override;

    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnDestroy();
    // Row controls, each bound with its row (CTrelvikDlgRows.cpp, CTrelvikDlgRowMenu.cpp).
    void OnHexKillFocus(int row);
    void OnDecKillFocus(int row);
    void EditRowWidth(int row);
    void EditRowBits(int row);
    void ShowRowMenu(int row);
    LRESULT OnRowEdited(WPARAM wParam, LPARAM lParam);

    // Command area: each command button runs the routine with its command's number.
    void RunCommandNumber(int number);
    // A parameter box the focus leaves holds a committed text: Ctrl+Z in it undoes steps again.
    void OnParameterKillFocus(int id);

    // Row popup menu items, which act on the menu row.
    void OnRowClear();
    void OnRowFill();
    void OnRowInvert();

    // Row popup additions, after the three items (CTrelvikDlgRowMenuExtras.cpp).
    void AppendRowMenuExtras(CMenu& popup, int row);
    void OnRowReverseBytes();
    void OnRowReverseBits();
    // "Копировать HEX", "Копировать DEC", "Копировать BIN"
    void OnRowCopy(UINT id);
    void OnRowPaste();
    // The row's bits as a floating-point number, and a new value typed for them.
    void OnRowFloat();

    // Keep on top, a system-menu item after the three others (CTrelvikDlgOnTop.cpp).
    void RestoreOnTop();
    void ToggleOnTop();
    void ApplyOnTop();

    // Signed DEC, a system-menu item after keep on top (CTrelvikDlgSignedDec.cpp).
    void RestoreSignedDec();
    void ToggleSignedDec();
    void ReportRefusedDecText(int row);
    // The message ReportRefusedDecText posts
    LRESULT OnDecTextRefused(WPARAM, LPARAM);
    bool OnDecRefusedTimer(UINT_PTR id);
    static constexpr UINT kDecTextRefusedMessage = WM_APP + 1;

    // The program's own menu items, in the system menu and as the window's context menu
    // (CTrelvikDlgProgramMenu.cpp).
    void AppendProgramMenuItems(CMenu& menu);
    // LRESULT OnContextMenu(WPARAM HWND clicked, LPARAM screen point, or -1 from the keyboard)
    LRESULT OnContextMenu(WPARAM wParam, LPARAM lParam);
    // English texts, a menu item after signed DEC (CTrelvikDlgLanguage.cpp).
    void RestoreLanguage();
    void ToggleEnglish();
    // Every text of the main window and its menus in the language now chosen.
    void RetextMainWindow();
    // The history window, a menu item after English (CTrelvikDlgHistoryWindow.cpp).
    void OpenHistory();
    void CloseHistory();
    // LRESULT OnEnableHistory(WPARAM enable, LPARAM) -- WM_ENABLE: the history window follows
    LRESULT OnEnableHistory(WPARAM wParam, LPARAM lParam);

    // System menu, help and first-run help (CTrelvikDlgHelp.cpp).
    void OnSysCommand(UINT nID, LPARAM lParam);
    BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    void OnTimer(UINT_PTR nIDEvent);

    // A row text cut by its control shows whole in a tooltip (CTrelvikDlgValueTips.cpp).
    // WM_NOTIFY: the tooltip asks for a row control's text
    LRESULT OnValueTipNotify(WPARAM wParam, LPARAM lParam);

private:
    // False when a signed DEC text was no number of the row's width (nothing changed). A change
    // is a step, described as the row's `action` (by default the source's name).
    bool SyncRow(int source, int row, const char* action = nullptr);
    void RecordStep(const Step& step) override;
    // True when the key was Ctrl+Z, Ctrl+Y or Ctrl+Shift+Z for the steps, and has been acted on.
    bool TakeHistoryKey(const MSG* msg);
    void ExtendSystemMenu();
    void RetextSystemMenu();
    // The check mark of one of the system menu's on/off items.
    void CheckSystemMenuItem(UINT id, bool checked);
    void StartFirstRunHelp();
    void ShowAbout();
    void CreateValueTips();
    void UseCrispCommandFont();

    CMenu* m_pSysMenu;
    UINT_PTR m_nHelpTimer;
    HICON m_hIcon;
    std::wstring m_strSettingsPath;
    CResizeCtrl m_resize;
    int m_keypadOption;
    bool m_onTop = false;
    bool m_english = false;
    int m_refusedDecRow = -1;  // a row whose refused DEC text is still to be reported
    RegisterBank m_bank;
    DialogControlText m_texts;
    CEditV m_keypadEdits[kKeypadEditCount];
    // The caption's icon, at the system's small icon size (m_hIcon is the large one).
    HICON m_hSmallIcon;
    CToolTipCtrl m_valueTips;
    CFont m_commandFont;          // the command buttons' texts, drawn in whole pixels (UseCrispCommandFont)
    std::wstring m_valueTipText;  // the text handed to the tooltip, kept while it shows
    std::unique_ptr<CHistoryDlg> m_historyWindow;  // made at the first opening

    DECLARE_MESSAGE_MAP()
};
