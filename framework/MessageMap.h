// Message maps: per class, a plain table of rows {message, notification code, first and last
// control ID, handler signature, member handler, argument}, in the order the bindings are written.
// Lookup walks the class's table, then its base's; the first matching row wins.
//
//   class CMyDlg : public CDialog {
//       ...
//       void OnShl();
//       DECLARE_MESSAGE_MAP()
//   };
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//       ON_WM_PAINT()
//       ON_BN_CLICKED(IDC_SHL, &CMyDlg::OnShl)
//       ON_BN_CLICKED_ARG(IDC_WIDTH0, &CMyDlg::EditRowWidth, 0)   // EditRowWidth(0)
//   END_MESSAGE_MAP()
//
// Each ON_ macro is one row. A handler is named as a member pointer of the class (&CMyDlg::OnShl);
// a handler of the wrong signature does not compile. DECLARE_MESSAGE_MAP leaves the access protected.
#pragma once

#include <type_traits>

#include "framework/Win32.h"

class CCmdTarget;
class CDC;
class CPoint;
class CWnd;

// Every handler is stored in this one type and called back through its own signature.
typedef void (CCmdTarget::*AFX_PMSG)();

enum class HandlerSig : unsigned char {
    End,
    Void,           // void ()
    VoidId,         // void (UINT id)                          command and control ranges
    Message,        // LRESULT (WPARAM, LPARAM)
    QueryDragIcon,  // HCURSOR ()
    SysCommand,     // void (UINT nID, LPARAM lParam)
    HelpInfo,       // BOOL (HELPINFO*)
    Timer,          // void (UINT_PTR nIDEvent)
    Mouse,          // void (UINT nFlags, CPoint point)
    SetCursor,      // BOOL (CWnd* pWnd, UINT nHitTest, UINT message)
    EraseBkgnd,     // BOOL (CDC* pDC)
    CtlColor,       // HBRUSH (CDC* pDC, UINT nCtlColor)       reflected from the parent
    VoidArg,        // void (int argument)                     the row's own argument
};

struct MessageMapEntry {
    UINT message;
    UINT code;     // notification code of WM_COMMAND rows, 0 otherwise
    UINT firstId;  // control or command IDs of WM_COMMAND rows, 0 otherwise
    UINT lastId;
    HandlerSig sig;
    AFX_PMSG handler;
    int argument;  // handed to a VoidArg handler: what the row stands for (a row, a command ...)
};

struct MessageMap {
    const MessageMap* (*base)();     // null for the root
    const MessageMapEntry* entries;  // ends with a HandlerSig::End row
};

// Rows for notifications that the parent reflects back to the control's own map. Never sent as
// window messages, so any value above the system's own messages and below the registered ones does.
constexpr UINT kReflectBase = 0xBC00;
constexpr UINT kReflectCommand = kReflectBase + WM_COMMAND;
constexpr UINT kReflectCtlColor = kReflectBase + 0x0019;  // one row for every WM_CTLCOLOR...

// Store checks a handler against the row's signature and keeps it as AFX_PMSG; Load gives it back
// with exactly that signature for the call.
template <class Signature>
struct HandlerOf;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
template <class R, class... Args>
struct HandlerOf<R(Args...)> {
    using Pointer = R (CCmdTarget::*)(Args...);

    template <class T>
    static AFX_PMSG Store(R (T::*handler)(Args...)) {
        return reinterpret_cast<AFX_PMSG>(static_cast<Pointer>(handler));
    }
    static Pointer Load(AFX_PMSG stored) { return reinterpret_cast<Pointer>(stored); }
};
#pragma GCC diagnostic pop

#define DECLARE_MESSAGE_MAP()                       \
protected:                                          \
    static const ::MessageMap* GetThisMessageMap(); \
    const ::MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                              \
    const ::MessageMap* theClass::GetMessageMap() const {                                   \
        return GetThisMessageMap();                                                         \
    }                                                                                       \
    const ::MessageMap* theClass::GetThisMessageMap() {                                     \
        typedef theClass ThisClass;                                                         \
        typedef baseClass TheBaseClass;                                                     \
        static_assert(std::is_base_of<TheBaseClass, ThisClass>::value, "wrong base class"); \
        static const ::MessageMapEntry entries[] = {
#define END_MESSAGE_MAP()                                                        \
    { 0, 0, 0, 0, ::HandlerSig::End, nullptr, 0 }                                \
    }                                                                            \
    ;                                                                            \
    static const ::MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
    return &map;                                                                 \
    }

// clang-format off
// void OnPaint()
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, ::HandlerSig::Void, ::HandlerOf<void()>::Store(&ThisClass::OnPaint), 0},
// HCURSOR OnQueryDragIcon()
#define ON_WM_QUERYDRAGICON() {WM_QUERYDRAGICON, 0, 0, 0, ::HandlerSig::QueryDragIcon, ::HandlerOf<HCURSOR()>::Store(&ThisClass::OnQueryDragIcon), 0},
// void OnDestroy()
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, ::HandlerSig::Void, ::HandlerOf<void()>::Store(&ThisClass::OnDestroy), 0},
// void OnSysCommand(UINT nID, LPARAM lParam)
#define ON_WM_SYSCOMMAND() {WM_SYSCOMMAND, 0, 0, 0, ::HandlerSig::SysCommand, ::HandlerOf<void(UINT, LPARAM)>::Store(&ThisClass::OnSysCommand), 0},
// BOOL OnHelpInfo(HELPINFO* pHelpInfo)
#define ON_WM_HELPINFO() {WM_HELP, 0, 0, 0, ::HandlerSig::HelpInfo, ::HandlerOf<BOOL(HELPINFO*)>::Store(&ThisClass::OnHelpInfo), 0},
// void OnTimer(UINT_PTR nIDEvent)
#define ON_WM_TIMER() {WM_TIMER, 0, 0, 0, ::HandlerSig::Timer, ::HandlerOf<void(UINT_PTR)>::Store(&ThisClass::OnTimer), 0},
// void OnLButtonDown(UINT nFlags, CPoint point)
#define ON_WM_LBUTTONDOWN() {WM_LBUTTONDOWN, 0, 0, 0, ::HandlerSig::Mouse, ::HandlerOf<void(UINT, CPoint)>::Store(&ThisClass::OnLButtonDown), 0},
// void OnLButtonDblClk(UINT nFlags, CPoint point)
#define ON_WM_LBUTTONDBLCLK() {WM_LBUTTONDBLCLK, 0, 0, 0, ::HandlerSig::Mouse, ::HandlerOf<void(UINT, CPoint)>::Store(&ThisClass::OnLButtonDblClk), 0},
// void OnMouseMove(UINT nFlags, CPoint point)
#define ON_WM_MOUSEMOVE() {WM_MOUSEMOVE, 0, 0, 0, ::HandlerSig::Mouse, ::HandlerOf<void(UINT, CPoint)>::Store(&ThisClass::OnMouseMove), 0},
// BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
#define ON_WM_SETCURSOR() {WM_SETCURSOR, 0, 0, 0, ::HandlerSig::SetCursor, ::HandlerOf<BOOL(CWnd*, UINT, UINT)>::Store(&ThisClass::OnSetCursor), 0},
// BOOL OnEraseBkgnd(CDC* pDC)
#define ON_WM_ERASEBKGND() {WM_ERASEBKGND, 0, 0, 0, ::HandlerSig::EraseBkgnd, ::HandlerOf<BOOL(CDC*)>::Store(&ThisClass::OnEraseBkgnd), 0},
// LRESULT memberFxn(WPARAM wParam, LPARAM lParam)
#define ON_MESSAGE(message, memberFxn) {(message), 0, 0, 0, ::HandlerSig::Message, ::HandlerOf<LRESULT(WPARAM, LPARAM)>::Store(memberFxn), 0},
// void memberFxn()   -- a menu item, or a button's click (BN_CLICKED is notification code 0)
#define ON_COMMAND(id, memberFxn) {WM_COMMAND, 0, (id), (id), ::HandlerSig::Void, ::HandlerOf<void()>::Store(memberFxn), 0},
// void memberFxn(UINT id)
#define ON_COMMAND_RANGE(firstId, lastId, memberFxn) {WM_COMMAND, 0, (firstId), (lastId), ::HandlerSig::VoidId, ::HandlerOf<void(UINT)>::Store(memberFxn), 0},
// void memberFxn()
#define ON_CONTROL(code, id, memberFxn) {WM_COMMAND, (code), (id), (id), ::HandlerSig::Void, ::HandlerOf<void()>::Store(memberFxn), 0},
// void memberFxn(UINT id)
#define ON_CONTROL_RANGE(code, firstId, lastId, memberFxn) {WM_COMMAND, (code), (firstId), (lastId), ::HandlerSig::VoidId, ::HandlerOf<void(UINT)>::Store(memberFxn), 0},
// void memberFxn()
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
// void memberFxn()
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
// void memberFxn(int argument)  -- one control's notification, with what the row stands for
#define ON_CONTROL_ARG(code, id, memberFxn, argument) {WM_COMMAND, (code), (id), (id), ::HandlerSig::VoidArg, ::HandlerOf<void(int)>::Store(memberFxn), (argument)},
// void memberFxn(int argument)
#define ON_BN_CLICKED_ARG(id, memberFxn, argument) ON_CONTROL_ARG(BN_CLICKED, id, memberFxn, argument)
// void memberFxn(int argument)
#define ON_EN_KILLFOCUS_ARG(id, memberFxn, argument) ON_CONTROL_ARG(EN_KILLFOCUS, id, memberFxn, argument)

// In a control's own map: the parent's notification of this control, handled by the control.
// void memberFxn()
#define ON_CONTROL_REFLECT(code, memberFxn) {::kReflectCommand, (code), 0, 0, ::HandlerSig::Void, ::HandlerOf<void()>::Store(memberFxn), 0},
// HBRUSH CtlColor(CDC* pDC, UINT nCtlColor)  -- null brush: the parent's default colours
#define ON_WM_CTLCOLOR_REFLECT() {::kReflectCtlColor, 0, 0, 0, ::HandlerSig::CtlColor, ::HandlerOf<HBRUSH(CDC*, UINT)>::Store(&ThisClass::CtlColor), 0},
// clang-format on
