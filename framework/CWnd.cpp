/*
 * Connects window messages to C++ handlers and wraps the common window calls. A subclassed
 * window's messages enter at SubclassProc, which finds the bound object, records the message and
 * asks OnWndMsg to route it through the message maps; what no row takes goes on to the procedure
 * below. CallHandler unpacks the raw parameters according to the row's signature. The recorded
 * message is what lets a handler call Default at any point. Binding comes before the procedure is
 * installed, and unbinding before it is released. The remaining methods need only m_hWnd, so they
 * work on an attached handle too.
 */
#include "framework/CWnd.h"

#include "framework/CDC.h"
#include "framework/CMenu.h"
#include "framework/CWinApp.h"
#include "framework/Cp1251.h"
#include "framework/DDX.h"
#include "framework/WindowBinding.h"

namespace {

// Mouse positions are signed: a point left of or above the window is negative.
int XOf(LPARAM lParam) {
    // The cast restores the sign: a low word of 0xFFF6 is 65526 as a WORD but -10 as a short.
    return static_cast<short>(LOWORD(lParam));
}

int YOf(LPARAM lParam) {
    return static_cast<short>(HIWORD(lParam));
}

}  // namespace

// The map has no rows, so the On... handlers below run only when a derived class adds a row for
// them or calls them from its own handler.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

// A window must never outlive the object its procedure points to: a still subclassed window gets
// its own procedure back first.
CWnd::~CWnd() {
    // An object that merely wraps a handle fails this test, so its destruction leaves the window
    // and any other object's binding alone.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) {
        // m_superProc is set by SubclassWindow alone; a window bound without it has no procedure
        // to give back, only the link to clear.
        if (m_superProc) {
            UnsubclassWindow();
        } else {
            UnbindPermanent();
        }
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
    return WindowBinding::Object(hwnd);
}

void CWnd::BindPermanent(HWND hwnd) {
    m_hWnd = hwnd;
    WindowBinding::SetObject(hwnd, this, &CWnd::Unbound);
}

void CWnd::UnbindPermanent() {
    // The link is cleared only if it still leads here, but the object's own handle is forgotten
    // either way.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) WindowBinding::ClearObject(m_hWnd);
    ForgetWindow();
}

void CWnd::Unbound(void* object) {
    static_cast<CWnd*>(object)->ForgetWindow();
}

void CWnd::ForgetWindow() {
    // The menu handle belongs to the window, so it is let go; the CMenu object itself stays for a
    // later window.
    if (m_sysMenu) m_sysMenu->Detach();
    m_hWnd = nullptr;
    m_superProc = nullptr;
}

BOOL CWnd::Attach(HWND hwnd) {
    // Refusing a second handle keeps a bound object from losing its window; Detach has to come
    // first.
    if (!hwnd || m_hWnd) return FALSE;
    m_hWnd = hwnd;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hwnd = m_hWnd;
    // A permanent binding cannot be dropped by clearing the handle alone, since the procedure
    // would still lead to this object. If the window was bound without a subclass, the result is
    // null and the binding stays.
    if (hwnd && FromHandlePermanent(hwnd) == this) return UnsubclassWindow();
    m_hWnd = nullptr;
    return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
    // A window has at most one permanent object and an object at most one window; both are checked
    // before anything changes.
    if (!hwnd || m_hWnd || !::IsWindow(hwnd) || FromHandlePermanent(hwnd)) return FALSE;
    // Bound first, so that PreSubclassWindow can already use the handle and the object can be
    // found from the first message that comes through the new procedure.
    BindPermanent(hwnd);
    PreSubclassWindow();
    if (!WindowBinding::Install(hwnd, &CWnd::SubclassProc, this, &CWnd::Unbound)) {
        // Undoes the binding, leaving the object free for another attempt.
        UnbindPermanent();
        return FALSE;
    }
    m_superProc = WindowBinding::Find(hwnd, &CWnd::SubclassProc).below;
    return TRUE;
}

// Stops dispatching to this object, then gives the window its procedure back; under someone
// else's subclass ours stays in the chain and only forwards.
HWND CWnd::UnsubclassWindow() {
    if (!m_hWnd || !m_superProc) return nullptr;
    // Copied because UnbindPermanent clears m_hWnd, while Release still needs the handle.
    HWND hwnd = m_hWnd;
    UnbindPermanent();
    WindowBinding::Release(hwnd, &CWnd::SubclassProc);
    return hwnd;
}

void CWnd::PreSubclassWindow() {}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

// Handlers are noexcept at this boundary: an exception must never unwind through the system's
// frames, so one that escapes a handler ends the program here.
LRESULT CALLBACK CWnd::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    // Taken before the maps, so a row for WM_NCDESTROY in a subclassed window's map is not
    // reached.
    if (message == WM_NCDESTROY) return WindowBinding::NcDestroy(hwnd, &CWnd::SubclassProc, wParam, lParam);
    const WindowBinding::Link link = WindowBinding::Find(hwnd, &CWnd::SubclassProc);
    auto* wnd = static_cast<CWnd*>(link.owner);
    // With no owner the procedure is a mere link in the chain and hands the message to whatever
    // lies below it.
    if (!wnd) {
        return link.below ? ::CallWindowProcW(link.below, hwnd, message, wParam, lParam)
                          : ::DefWindowProcW(hwnd, message, wParam, lParam);
    }
    // Handling one message can bring in another for the same window. Saving and restoring keeps
    // Default, called late in the outer handler, from forwarding the inner message.
    const MSG saved = wnd->m_currentMsg;
    wnd->m_currentMsg = MSG{hwnd, message, wParam, lParam, 0, {0, 0}};
    LRESULT result = 0;
    if (!wnd->OnWndMsg(message, wParam, lParam, &result)) {
        result = wnd->DefWindowProc(message, wParam, lParam);
    }
    // The object is written to after its handler has returned, so a handler must not delete the
    // object it runs on.
    wnd->m_currentMsg = saved;
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_superProc) return ::CallWindowProcW(m_superProc, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    // Forwards the recorded parameters, not the handler's arguments: changing an argument before
    // this call has no effect on the default processing.
    return DefWindowProc(m_currentMsg.message, m_currentMsg.wParam, m_currentMsg.lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND) return OnCommand(wParam, lParam, result);
    // The colour messages have consecutive numbers, so one range test covers them. When the
    // control declines, the message goes on to this window's own map.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC &&
        ReflectCtlColor(message, wParam, lParam, result)) {
        return TRUE;
    }
    const MessageMapEntry* entry = FindMessageEntry(message, 0, 0);
    if (!entry) return FALSE;
    *result = CallHandler(this, *entry, wParam, lParam, 0);
    return TRUE;
}

// A control's notification goes to the control's own map first (reflection), then to ours. A
// command that no window binds ends at the application object, whose map holds the program-wide
// commands such as ID_HELP.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // WM_COMMAND packs the ID in the low word and the notification code in the high word; lParam
    // is the control's handle, or zero for a menu or an accelerator.
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    CWnd* child = FromHandlePermanent(reinterpret_cast<HWND>(lParam));
    if (child && child != this) {
        // The control's own row is looked up with 0 for the ID, so the same control class works
        // under whatever ID a dialog gives it.
        if (const MessageMapEntry* entry = child->FindMessageEntry(kReflectCommand, code, 0)) {
            *result = CallHandler(child, *entry, wParam, lParam, id);
            return TRUE;
        }
    }
    if (const MessageMapEntry* entry = FindMessageEntry(WM_COMMAND, code, id)) {
        *result = CallHandler(this, *entry, wParam, lParam, id);
        return TRUE;
    }
    CWinApp* app = AfxGetApp();
    const MessageMapEntry* entry = app ? app->FindMessageEntry(WM_COMMAND, code, id) : nullptr;
    if (!entry) return FALSE;
    *result = CallHandler(app, *entry, wParam, lParam, id);
    return TRUE;
}

BOOL CWnd::ReflectCtlColor(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    CWnd* child = FromHandlePermanent(reinterpret_cast<HWND>(lParam));
    if (!child || child == this) return FALSE;
    const MessageMapEntry* entry = child->FindMessageEntry(kReflectCtlColor, 0, 0);
    if (!entry) return FALSE;
    // The device context belongs to the sender of the message: dc borrows it for the call and is
    // detached again before it goes out of scope.
    CDC dc;
    dc.Attach(reinterpret_cast<HDC>(wParam));
    auto handler = HandlerOf<HBRUSH(CDC*, UINT)>::Load(entry->handler);
    // The difference is the CTLCOLOR_ type: WM_CTLCOLOREDIT (0x0133) less WM_CTLCOLORMSGBOX
    // (0x0132) is 1, CTLCOLOR_EDIT.
    HBRUSH brush = (static_cast<CCmdTarget*>(child)->*handler)(&dc, message - WM_CTLCOLORMSGBOX);
    dc.Detach();
    // A null brush means the control leaves the choice to its parent, so the message counts as not
    // handled.
    if (!brush) return FALSE;
    *result = reinterpret_cast<LRESULT>(brush);
    return TRUE;
}

// Rows store every handler as one generic member pointer, and entry.sig tells which real type to
// load it back to. The two must agree: a new signature needs its own case here, or the handler is
// skipped and the result is 0.
LRESULT CWnd::CallHandler(CCmdTarget* target, const MessageMapEntry& entry, WPARAM wParam, LPARAM lParam, UINT id) {
    const AFX_PMSG pmsg = entry.handler;
    switch (entry.sig) {
    case HandlerSig::Void: (target->*pmsg)(); return 0;
    case HandlerSig::VoidId: (target->*HandlerOf<void(UINT)>::Load(pmsg))(id); return 0;
    case HandlerSig::VoidArg: (target->*HandlerOf<void(int)>::Load(pmsg))(entry.argument); return 0;
    case HandlerSig::Message: return (target->*HandlerOf<LRESULT(WPARAM, LPARAM)>::Load(pmsg))(wParam, lParam);
    case HandlerSig::QueryDragIcon: return reinterpret_cast<LRESULT>((target->*HandlerOf<HCURSOR()>::Load(pmsg))());
    case HandlerSig::SysCommand:
        (target->*HandlerOf<void(UINT, LPARAM)>::Load(pmsg))(static_cast<UINT>(wParam), lParam);
        return 0;
    case HandlerSig::HelpInfo:
        return (target->*HandlerOf<BOOL(HELPINFO*)>::Load(pmsg))(reinterpret_cast<HELPINFO*>(lParam));
    case HandlerSig::Timer: (target->*HandlerOf<void(UINT_PTR)>::Load(pmsg))(static_cast<UINT_PTR>(wParam)); return 0;
    case HandlerSig::Mouse:
        (target->*HandlerOf<void(UINT, CPoint)>::Load(pmsg))(static_cast<UINT>(wParam),
                                                             CPoint(XOf(lParam), YOf(lParam)));
        return 0;
    case HandlerSig::SetCursor: {
        HWND under = reinterpret_cast<HWND>(wParam);
        // Gives the handler a CWnd even for a window without an object. The wrapper lives only for
        // this call, so a handler must not keep the pointer; it is null when wParam holds no
        // handle.
        CWnd temporary;
        CWnd* window = FromHandlePermanent(under);
        if (!window && temporary.Attach(under)) window = &temporary;
        const BOOL done =
            (target->*HandlerOf<BOOL(CWnd*, UINT, UINT)>::Load(pmsg))(window, LOWORD(lParam), HIWORD(lParam));
        temporary.Detach();
        return done;
    }
    case HandlerSig::EraseBkgnd: {
        CDC dc;
        dc.Attach(reinterpret_cast<HDC>(wParam));
        const BOOL done = (target->*HandlerOf<BOOL(CDC*)>::Load(pmsg))(&dc);
        dc.Detach();
        return done;
    }
    case HandlerSig::CtlColor:  // reached only through ReflectCtlColor
    case HandlerSig::End: break;
    }
    return 0;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL save) {
    // The direction travels in dx: TRUE moves control contents into the members, FALSE the members
    // into the controls.
    CDataExchange dx(this, save);
    DoDataExchange(&dx);
    return TRUE;
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    HWND item = ::GetDlgItem(m_hWnd, id);
    if (!item) {
        // A missing control clears the text, so the caller cannot mistake its old contents for the
        // control's.
        text.Empty();
        return 0;
    }
    CWnd temporary;
    temporary.Attach(item);
    const int length = temporary.GetWindowText(text);
    temporary.Detach();
    return length;
}

void CWnd::SetDlgItemText(int id, const char* text) {
    ::SetDlgItemTextW(m_hWnd, id, ToUtf16(text).c_str());
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL bSigned) {
    ::SetDlgItemInt(m_hWnd, id, value, bSigned);
}

int CWnd::GetWindowText(CString& text) const {
    // One more for the terminator. The length reported beforehand may exceed the real one, so the
    // count that GetWindowTextW returns decides how much is converted.
    const int capacity = ::GetWindowTextLengthW(m_hWnd) + 1;
    std::wstring buffer(static_cast<size_t>(capacity), L'\0');
    const int length = ::GetWindowTextW(m_hWnd, &buffer[0], capacity);
    text = FromUtf16(buffer.c_str(), static_cast<size_t>(length > 0 ? length : 0));
    // Counts 1251 characters, which can be fewer than the UTF-16 units read: a surrogate pair
    // becomes a single '?'.
    return text.GetLength();
}

void CWnd::SetWindowText(const char* text) {
    ::SetWindowTextW(m_hWnd, ToUtf16(text).c_str());
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

HWND CWnd::SetFocus() {
    return ::SetFocus(m_hWnd);
}

DWORD CWnd::GetStyle() const {
    return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE));
}

void CWnd::GetWindowRect(LPRECT rect) const {
    ::GetWindowRect(m_hWnd, rect);
}

void CWnd::GetClientRect(LPRECT rect) const {
    ::GetClientRect(m_hWnd, rect);
}

void CWnd::ClientToScreen(LPPOINT point) const {
    ::ClientToScreen(m_hWnd, point);
}

// A RECT lies in memory as two points, (left, top) and (right, bottom), hence the count of 2; the
// null window stands for the screen.
void CWnd::ClientToScreen(LPRECT rect) const {
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(rect), 2);
}

void CWnd::ScreenToClient(LPPOINT point) const {
    ::ScreenToClient(m_hWnd, point);
}

void CWnd::ScreenToClient(LPRECT rect) const {
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(rect), 2);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    // A null insertAfter is HWND_TOP, so the window rises to the top of its group unless flags
    // contain SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}

BOOL CWnd::ShowWindow(int command) {
    return ::ShowWindow(m_hWnd, command);
}

BOOL CWnd::EnableWindow(BOOL enable) {
    return ::EnableWindow(m_hWnd, enable);
}

BOOL CWnd::IsIconic() const {
    return ::IsIconic(m_hWnd);
}

void CWnd::Invalidate(BOOL erase) {
    ::InvalidateRect(m_hWnd, nullptr, erase);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) {
    return ::SetTimer(m_hWnd, id, elapse, proc);
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    return ::KillTimer(m_hWnd, id);
}

BOOL CWnd::DestroyWindow() {
    // The handle is not cleared here; a bound object loses it through the binding when
    // WM_NCDESTROY arrives, and a temporary wrapper keeps it until Detach.
    return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE;
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
    HWND owner = alternateOwner ? alternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    // A hidden or minimized owner gives no useful place to centre on.
    if (owner && (!::IsWindowVisible(owner) || ::IsIconic(owner))) owner = nullptr;

    MONITORINFO monitor = {};
    // GetMonitorInfoW fails unless the size is set beforehand.
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(owner ? owner : m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT area = monitor.rcWork;

    RECT around = area;
    if (owner) ::GetWindowRect(owner, &around);
    RECT self;
    ::GetWindowRect(m_hWnd, &self);
    const int width = self.right - self.left;
    const int height = self.bottom - self.top;
    // For example, an owner spanning 1700 to 1900 has its middle at 1800, so a window 400 wide
    // starts at 1600. It would end at 2000, so in a work area of 0 to 1920 it is moved back to
    // 1520.
    int x = (around.left + around.right) / 2 - width / 2;
    int y = (around.top + around.bottom) / 2 - height / 2;
    if (x + width > area.right) x = area.right - width;
    // The left edge is checked last and wins: a window wider than the work area keeps its left
    // side, with the system menu, in view. The top edge is treated the same way below.
    if (x < area.left) x = area.left;
    if (y + height > area.bottom) y = area.bottom - height;
    if (y < area.top) y = area.top;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CMenu* CWnd::GetSystemMenu(BOOL revert) {
    HMENU menu = ::GetSystemMenu(m_hWnd, revert);
    // Reverting discards the window's copy of the menu, so the old handle must not stay in the
    // wrapper.
    if (revert || !menu) {
        if (m_sysMenu) m_sysMenu->Detach();
        return nullptr;
    }
    if (!m_sysMenu) m_sysMenu = std::make_unique<CMenu>();
    // The wrapper is reused between calls and takes a handle only when it differs, letting go of
    // the old one first.
    if (m_sysMenu->m_hMenu != menu) {
        m_sysMenu->Detach();
        m_sysMenu->Attach(menu);
    }
    return m_sysMenu.get();
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type) {
    const CString title = caption ? CString(caption) : AfxGetAppName();
    return ::MessageBoxW(m_hWnd, ToUtf16(text).c_str(), ToUtf16(title).c_str(), type);
}

void CWnd::OnPaint() {
    Default();
}

HCURSOR CWnd::OnQueryDragIcon() {
    // The default result is itself the cursor handle, carried in an LRESULT.
    return reinterpret_cast<HCURSOR>(Default());
}

void CWnd::OnDestroy() {
    Default();
}

void CWnd::OnSysCommand(UINT, LPARAM) {
    Default();
}

BOOL CWnd::OnHelpInfo(HELPINFO*) {
    return static_cast<BOOL>(Default());
}

void CWnd::OnTimer(UINT_PTR) {
    Default();
}

void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}

void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}

void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}

BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    return static_cast<BOOL>(Default());
}

BOOL CWnd::OnEraseBkgnd(CDC*) {
    return static_cast<BOOL>(Default());
}
