// CWnd: a C++ object bound to a window.
//
// Two kinds of binding:
//  - permanent (SubclassWindow, or a CDialog running): the window's messages go through this
//    object's message map first. The HWND -> object link is the layer's one binding
//    (WindowBinding), set before the object sees its first message and removed on WM_NCDESTROY.
//  - temporary (Attach/Detach): the object only wraps the handle for calls such as CenterWindow;
//    no message reaches it and an existing permanent binding is left alone.
#pragma once

#include <memory>

#include "framework/CCmdTarget.h"
#include "framework/CString.h"
#include "framework/Geometry.h"
#include "framework/Win32.h"

class CDataExchange;
class CDC;
class CMenu;

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The object permanently bound to the window, or null.
    static CWnd* FromHandlePermanent(HWND hwnd);

    BOOL Attach(HWND hwnd);
    HWND Detach();

    // FALSE if this object already has a window or the window already has an object.
    BOOL SubclassWindow(HWND hwnd);
    HWND UnsubclassWindow();
    // Runs once the handle is set, before the window procedure is replaced.
    virtual void PreSubclassWindow();

    // Called for each message of a modal dialog's loop that is meant for this window or one of
    // its children, before it is dispatched; TRUE swallows the message.
    virtual BOOL PreTranslateMessage(MSG* msg);

    virtual void DoDataExchange(CDataExchange* pDX);
    BOOL UpdateData(BOOL save = TRUE);

    // Window text, converted between 1251 and UTF-16.
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemText(int id, const char* text);
    void SetDlgItemInt(int id, UINT value, BOOL bSigned = TRUE);
    int GetWindowText(CString& text) const;
    void SetWindowText(const char* text);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // The window that had the focus before.
    HWND SetFocus();
    DWORD GetStyle() const;
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    BOOL ShowWindow(int command);
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsIconic() const;
    void Invalidate(BOOL erase = TRUE);
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
    BOOL KillTimer(UINT_PTR id);
    virtual BOOL DestroyWindow();

    // Centres a top-level window on its owner (or alternateOwner); with no visible owner, on the
    // work area of its monitor. The result is kept inside that work area.
    void CenterWindow(CWnd* alternateOwner = nullptr);

    // The window's system menu, kept by this object until the window goes; null when reverted.
    CMenu* GetSystemMenu(BOOL revert);

    // A message box owned by this window; with no caption, the application's title.
    int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);

    // Passes the message being handled to the window's original procedure and returns its result.
    // In a dialog the dialog manager does the default once the handler has returned (0 here).
    LRESULT Default();

protected:
    // Base handlers: each passes the message on (Default).
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnDestroy();
    void OnSysCommand(UINT nID, LPARAM lParam);
    BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    void OnTimer(UINT_PTR nIDEvent);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    BOOL OnEraseBkgnd(CDC* pDC);

    // Routes one message through the maps; FALSE when no row takes it.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // What the window does with a message that no row takes.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // The message being handled, for Default().
    MSG m_currentMsg = {};

    void BindPermanent(HWND hwnd);
    void UnbindPermanent();
    // The binding's word that the window is no longer this object's.
    static void Unbound(void* object);

private:
    void ForgetWindow();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam, LRESULT* result);
    BOOL ReflectCtlColor(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Calls the row's handler on `target`: this window, a control, or the application object.
    static LRESULT CallHandler(CCmdTarget* target, const MessageMapEntry& entry, WPARAM wParam, LPARAM lParam, UINT id);
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    WNDPROC m_superProc = nullptr;
    std::unique_ptr<CMenu> m_sysMenu;

    DECLARE_MESSAGE_MAP()
};
