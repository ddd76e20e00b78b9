#include "framework/CDialog.h"

#include <cstring>

#include "framework/AccessibleControl.h"
#include "framework/CWinApp.h"
#include "framework/DialogTexts.h"
#include "framework/WindowBinding.h"

namespace {

// While a modal dialog of the layer that translates messages runs, its loop's messages pass the
// target window's object and then its parents' objects (PreTranslateMessage) before they are
// dispatched.
HHOOK g_filterHook = nullptr;

LRESULT CALLBACK MessageFilter(int code, WPARAM wParam, LPARAM lParam) noexcept {
    if (code == MSGF_DIALOGBOX) {
        MSG* msg = reinterpret_cast<MSG*>(lParam);
        for (HWND hwnd = msg->hwnd; hwnd; hwnd = ::GetParent(hwnd)) {
            CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
            if (wnd && wnd->PreTranslateMessage(msg)) return 1;
            if (!(::GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD)) break;
        }
    }
    return ::CallNextHookEx(g_filterHook, code, wParam, lParam);
}

// The filter as one modal loop wants it; the loop it interrupted gets its own back at the end.
class ModalFilterScope {
public:
    explicit ModalFilterScope(bool translate) : m_outer(g_filterHook != nullptr) { Filter(translate); }
    ~ModalFilterScope() { Filter(m_outer); }
    ModalFilterScope(const ModalFilterScope&) = delete;
    ModalFilterScope& operator=(const ModalFilterScope&) = delete;

private:
    static void Filter(bool on) {
        if (on && !g_filterHook) {
            g_filterHook = ::SetWindowsHookExW(WH_MSGFILTER, MessageFilter, nullptr, ::GetCurrentThreadId());
        } else if (!on && g_filterHook) {
            ::UnhookWindowsHookEx(g_filterHook);
            g_filterHook = nullptr;
        }
    }

    bool m_outer;
};

// Messages whose DialogProc result is the answer itself rather than "handled".
bool ReturnsValueDirectly(UINT message) {
    switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON: return true;
    default: return false;
    }
}

// DS_CENTER, DS_CENTERMOUSE and DS_ABSALIGN say where the dialog goes; a template without them
// only gives a place relative to the owner's corner. An extended template keeps its style after
// the version, signature, help ID and extended style.
bool TemplatePlacesItself(HINSTANCE instance, UINT templateId) {
    HRSRC found = ::FindResourceW(instance, MAKEINTRESOURCEW(templateId), MAKEINTRESOURCEW(5));
    HGLOBAL loaded = found ? ::LoadResource(instance, found) : nullptr;
    const auto* data = loaded ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
    if (!data || ::SizeofResource(instance, found) < 16) return true;
    DWORD style = 0;
    const bool extended = reinterpret_cast<const WORD*>(data)[1] == 0xFFFF;
    memcpy(&style, data + (extended ? 12 : 0), sizeof style);
    return (style & (DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN)) != 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

HWND CDialog::FindOwner() const {
    if (m_pParentWnd) return m_pParentWnd->GetSafeHwnd();
    if (AfxGetMainWnd() == this) return nullptr;
    return AfxGetModalOwner();
}

INT_PTR CDialog::DoModal() {
    if (m_hWnd) return -1;
    const HWND owner = FindOwner();
    m_centreOnOwner = !TemplatePlacesItself(AfxGetInstanceHandle(), m_templateId);
    ModalFilterScope filter(m_translateMessages);
    return ::DialogBoxParamW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(m_templateId), owner, &CDialog::DialogProc,
                             reinterpret_cast<LPARAM>(this));
}

BOOL CDialog::Create(CWnd* owner) {
    if (m_hWnd) return FALSE;
    m_modeless = true;
    m_centreOnOwner = !TemplatePlacesItself(AfxGetInstanceHandle(), m_templateId);
    return ::CreateDialogParamW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(m_templateId),
                                owner ? owner->GetSafeHwnd() : nullptr, &CDialog::DialogProc,
                                reinterpret_cast<LPARAM>(this)) != nullptr;
}

void CDialog::RenameForScreenReaders() {
    if (m_hWnd) AccessibleControl::Rename(m_hWnd, m_described);
}

// The main window's modal loop hands every message to the message filter, which passes it here;
// a modal dialog's own loop does this itself.
BOOL CDialog::PreTranslateMessage(MSG* msg) {
    if (!m_modeless || !m_hWnd || msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) return FALSE;
    return ::IsDialogMessageW(m_hWnd, msg);
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    // The few messages before WM_INITDIALOG (the font, the controls' creation) are the dialog
    // manager's alone: the object is bound when WM_INITDIALOG brings it.
    auto* dialog = static_cast<CDialog*>(FromHandlePermanent(hwnd));
    if (!dialog) {
        dialog = message == WM_INITDIALOG ? reinterpret_cast<CDialog*>(lParam) : nullptr;
        if (!dialog || dialog->m_hWnd) return FALSE;
        dialog->BindPermanent(hwnd);
    }
    if (message == WM_NCDESTROY) {
        AccessibleControl::DialogGone(&dialog->m_described);
        return static_cast<INT_PTR>(WindowBinding::NcDestroy(hwnd, nullptr, wParam, lParam));
    }
    // A screen reader's question about the dialog's own window; its controls answer for themselves.
    if (message == WM_GETOBJECT) {
        if (const LRESULT answer =
                AccessibleControl::AnswerForDialog(hwnd, dialog->m_templateId, wParam, lParam, &dialog->m_described)) {
            ::SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, answer);
            return TRUE;
        }
        return FALSE;
    }
    const MSG saved = dialog->m_currentMsg;
    bool* const savedLeave = dialog->m_leaveToDialogManager;
    bool leaveToDialogManager = false;
    dialog->m_currentMsg = MSG{hwnd, message, wParam, lParam, 0, {0, 0}};
    dialog->m_leaveToDialogManager = &leaveToDialogManager;
    LRESULT result = 0;
    BOOL handled;
    if (message == WM_INITDIALOG) {
        RECT before = {};
        ::GetWindowRect(hwnd, &before);
        ApplyDialogTexts(hwnd, dialog->m_templateId);
        result = dialog->OnInitDialog();
        handled = TRUE;
        // A modal dialog opens centred over its owner unless its template or its own
        // initialisation placed it.
        RECT after = {};
        ::GetWindowRect(hwnd, &after);
        if (dialog->m_centreOnOwner && after.left == before.left && after.top == before.top) {
            dialog->CenterWindow();
        }
    } else {
        handled = dialog->OnWndMsg(message, wParam, lParam, &result);
    }
    dialog->m_currentMsg = saved;
    dialog->m_leaveToDialogManager = savedLeave;

    // A message no row takes, or whose handler asked for the default, is the dialog manager's.
    if (!handled || leaveToDialogManager) return FALSE;
    if (message == WM_INITDIALOG || ReturnsValueDirectly(message)) return static_cast<INT_PTR>(result);
    ::SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, result);
    return TRUE;
}

// The dialog manager calls the dialog procedure and does the default itself when the answer is
// FALSE: asking it from inside (DefDlgProc) would call the procedure again with the same message.
LRESULT CDialog::DefWindowProc(UINT, WPARAM, LPARAM) {
    if (m_leaveToDialogManager) *m_leaveToDialogManager = true;
    return 0;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::ClickFocusedPushButton() {
    HWND focus = ::GetFocus();
    const bool onPushButton =
        focus && ::IsChild(m_hWnd, focus) &&
        (::SendMessageW(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
    if (!onPushButton) return FALSE;
    ::SendMessageW(focus, BM_CLICK, 0, 0);
    return TRUE;
}

void CDialog::EndDialog(int result) {
    ::EndDialog(m_hWnd, result);
}
