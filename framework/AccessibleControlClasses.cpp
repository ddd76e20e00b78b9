#include "framework/AccessibleControlClasses.h"

#include "framework/AccessibleControl.h"
#include "framework/DescribedWindow.h"
#include "framework/DynamicAnnotation.h"
#include "framework/ValueAnnouncements.h"
#include "framework/WindowBinding.h"

namespace {

struct ControlClass {
    const wchar_t* name;
    ControlKind kind;
    WNDPROC ours;
    WNDPROC system = nullptr;  // set when registered
};

template <int Index>
LRESULT CALLBACK ClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

ControlClass g_classes[] = {
    {L"Button", ControlKind::Button, &ClassProc<0>},
    {L"Edit", ControlKind::Edit, &ClassProc<1>},
    {L"Static", ControlKind::Static, &ClassProc<2>},
    {WC_LISTVIEWW, ControlKind::List, &ClassProc<3>},
};

void Unbound(void* owner) {
    auto* described = static_cast<DescribedWindow*>(owner);
    DescribedWindow::Forget(described);
}

DescribedWindow* Described(HWND hwnd, const ControlClass& c, bool make) {
    if (auto* described = static_cast<DescribedWindow*>(WindowBinding::Find(hwnd, c.ours).owner)) return described;
    if (!make) return nullptr;
    DescribedWindow* described = DescribedWindow::ForControl(hwnd, c.kind);
    if (!WindowBinding::Attach(hwnd, c.ours, c.system, described, &Unbound)) {
        DescribedWindow::Forget(described);
        return nullptr;
    }
    return described;
}

// Whether a new text of the control is the program's to announce: a text that is a value (the
// table says so), and an edit box's while the system's own objects do not answer for it.
bool AnnouncesChanges(HWND hwnd, const ControlClass& c, const DescribedWindow* described) {
    if (c.kind == ControlKind::Edit && !DynamicAnnotation::SystemObjectsAnswer()) return true;
    if (described) return described->description.textIsValue;
    const AccessibleName* row = NameRowFor(TemplateOfParent(hwnd), ::GetDlgCtrlID(hwnd));
    return row && row->textIsValue;
}

LRESULT Handle(const ControlClass& c, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) {
        if (Described(hwnd, c, false)) return WindowBinding::NcDestroy(hwnd, c.ours, wParam, lParam);
        return ::CallWindowProcW(c.system, hwnd, message, wParam, lParam);
    }
    if (message == WM_GETOBJECT) {
        if (DescribedWindow* described = Described(hwnd, c, true)) {
            if (const LRESULT answer = described->Answer(wParam, lParam)) return answer;
        }
    }
    if (!ValueAnnouncement::MayChangeText(message)) return ::CallWindowProcW(c.system, hwnd, message, wParam, lParam);
    const ValueAnnouncement announcement(hwnd, message, lParam, AnnouncesChanges(hwnd, c, Described(hwnd, c, false)));
    const LRESULT result = ::CallWindowProcW(c.system, hwnd, message, wParam, lParam);
    announcement.After(hwnd, result);
    return result;
}

template <int Index>
LRESULT CALLBACK ClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    return Handle(g_classes[Index], hwnd, message, wParam, lParam);
}

}  // namespace

void AccessibleControlClasses::Register(HINSTANCE instance) {
    static bool registered = false;
    if (registered) return;
    registered = true;
    for (ControlClass& c : g_classes) {
        WNDCLASSEXW system = {};
        system.cbSize = sizeof system;
        // The list view is the common controls' class, registered for the whole process.
        if (!::GetClassInfoExW(nullptr, c.name, &system) &&
            !::GetClassInfoExW(::GetModuleHandleW(L"comctl32.dll"), c.name, &system)) {
            continue;
        }
        WNDCLASSEXW ours = system;
        ours.style &= ~static_cast<UINT>(CS_GLOBALCLASS);
        ours.lpfnWndProc = c.ours;
        ours.hInstance = instance;
        c.system = system.lpfnWndProc;
        if (!::RegisterClassExW(&ours)) c.system = nullptr;
    }
}

namespace {

DescribedWindow* DescriptionOf(HWND control, bool make) {
    for (const ControlClass& c : g_classes) {
        if (c.system && reinterpret_cast<WNDPROC>(::GetClassLongPtrW(control, GCLP_WNDPROC)) == c.ours) {
            return Described(control, c, make);
        }
    }
    return nullptr;
}

}  // namespace

DescribedWindow* AccessibleControlClasses::DescriptionOf(HWND control) {
    return ::DescriptionOf(control, true);
}

DescribedWindow* AccessibleControlClasses::KnownDescriptionOf(HWND control) {
    return ::DescriptionOf(control, false);
}
