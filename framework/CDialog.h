// CDialog: a modal or modeless dialog from a dialog template of the program file.
#pragma once

#include "framework/CWnd.h"

struct DescribedWindow;

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Runs the dialog; returns the EndDialog result, or -1 if it could not be created.
    // With no parent the owner is the window the user is in (AfxGetModalOwner); the main window's
    // own dialog has no owner. A template that does not place the dialog itself (DS_CENTER ...)
    // opens centred over the owner, unless OnInitDialog moved the window.
    virtual INT_PTR DoModal();

    // Creates the dialog modeless, owned by `owner`, for the caller to show; FALSE when it could
    // not be created. It ends with DestroyWindow (EndDialog only hides a modeless dialog).
    BOOL Create(CWnd* owner);

    // A modeless dialog's keys (Tab, arrows, Enter, Escape) reach the dialog manager here: the
    // message loop that dispatches them is another window's, which knows nothing of this one.
    BOOL PreTranslateMessage(MSG* msg) override;

    // Base: loads the controls from the members (UpdateData(FALSE)); TRUE lets the system focus
    // the first tab stop.
    virtual BOOL OnInitDialog();

    void EndDialog(int result);

    // The dialog template the window was made from.
    UINT TemplateId() const { return m_templateId; }

    // After a change of language: the window and its controls are named anew for a screen
    // reader, from the names table (AccessibleControl::Rename).
    void RenameForScreenReaders();

protected:
    // IDOK and IDCANCEL commands that no row of the derived map takes arrive here. Escape and the
    // close box give IDCANCEL, Enter with no default button IDOK, as the dialog manager does.
    virtual void OnOK();      // UpdateData(TRUE), then EndDialog(IDOK)
    virtual void OnCancel();  // EndDialog(IDCANCEL)

    // Enter on a focused push button of the dialog: clicks it and returns TRUE. The dialog manager
    // does that itself once the button is its default button, but Wine's makes no default button
    // of one that got the focus at the start or from a mouse click, so Enter there arrives as
    // IDOK; clicking it here makes both systems behave alike.
    BOOL ClickFocusedPushButton();

    // Leaves the message being handled to the dialog manager, which does its default once the
    // handler has returned (the dialog procedure answers FALSE); returns 0.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    UINT m_templateId;
    CWnd* m_pParentWnd;
    // The modal loop hands each message to PreTranslateMessage of its window and the window's
    // parents, through a message filter hook: under Wine two window-server round trips for every
    // message of the loop, paints included. A dialog none of whose windows translates messages
    // runs without it (set before DoModal); the loop of its owner, disabled meanwhile, gets the
    // filter back when it ends.
    bool m_translateMessages = true;

private:
    HWND FindOwner() const;
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    bool m_centreOnOwner = false;
    // What the dialog's window told a screen reader, from its first question until it goes.
    DescribedWindow* m_described = nullptr;
    bool m_modeless = false;
    // The answer of the dialog procedure's call now running: set, the dialog manager does the
    // default. Null outside a call.
    bool* m_leaveToDialogManager = nullptr;

    DECLARE_MESSAGE_MAP()
};
