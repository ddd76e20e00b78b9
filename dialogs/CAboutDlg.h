// CAboutDlg: the About and help window (template IDD_ABOUTBOX): version, the product's web page
// and e-mail address as links, and the help text. "OK" and Enter close it with IDOK, Esc and the
// close box with IDCANCEL; F1 inside it does nothing. The links follow "OK" in the tab order and
// share one tooltip, which takes their mouse messages itself: no window of the dialog translates
// messages, so its loop runs without the message filter.
#pragma once

#include <string>

#include "controls/CHyperLink.h"
#include "framework/CDialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    // Declared before the links, which use it until they go.
    CToolTipCtrl m_linkTip;
    CHyperLink m_linkSite;
    CHyperLink m_linkMail;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // BOOL OnHelpInfo(HELPINFO* pHelpInfo)
    BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    // void OnDestroy()
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    void FitHelpLines(const std::wstring& help);
};
