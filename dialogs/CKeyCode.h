// CKeyCode: the table of the 256 single-byte character codes (template IDD_KEYCODE): code in
// decimal and in hexadecimal, and the Windows-1251 character above 32. Changes nothing; its
// only button ("ОК", Enter, Esc) closes it with IDCANCEL.
#pragma once

#include "framework/CDialog.h"
#include "framework/CListCtrl.h"

class CKeyCode : public CDialog {
public:
    CKeyCode();

    CListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // No control carries IDOK.
    void OnOK() override;

    // BOOL OnHelpInfo(HELPINFO* pHelpInfo)
    BOOL OnHelpInfo(HELPINFO* pHelpInfo);

    DECLARE_MESSAGE_MAP()
};
