#include "framework/DescribedWindow.h"

#include <string>
#include <utility>

#include "framework/AccessibleControl.h"
#include "framework/AccessibleControlClasses.h"
#include "framework/AccessibleObject.h"
#include "framework/CDialog.h"
#include "framework/CWinApp.h"
#include "framework/DynamicAnnotation.h"
#include "framework/OleaccFunctions.h"
#include "framework/ResourceLanguage.h"

namespace {

const AccessibleName* g_names = nullptr;
size_t g_nameCount = 0;

std::wstring NameOf(const AccessibleName* row) {
    return row ? LoadStringIn(AfxGetInstanceHandle(), row->nameId, ResourceLanguage()) : std::wstring();
}

void Describe(DescribedWindow& described, const AccessibleName* row) {
    described.row = row;
    if (!row) return;
    described.description.name = NameOf(row);
    described.description.textIsValue = row->textIsValue;
}

// The way is chosen by the system's answer to a real annotation: a control that has nothing to
// give asks its dialog's rows to be given first, until one has been.
void ChooseTheWayByTheRowsOf(HWND dialog, const OleaccFunctions& functions) {
    const auto* layerDialog = dynamic_cast<const CDialog*>(CWnd::FromHandlePermanent(dialog));
    if (!layerDialog) return;
    for (size_t i = 0; i < g_nameCount; ++i) {
        const AccessibleName& row = g_names[i];
        if (row.dialogId != layerDialog->TemplateId() || row.controlId == AccessibleName::kWindowItself) continue;
        DescribedWindow* control = AccessibleControlClasses::DescriptionOf(::GetDlgItem(dialog, row.controlId));
        if (!control || control->annotated) continue;
        control->annotated = DynamicAnnotation::Annotate(control->hwnd, control->description, functions);
        if (control->annotated || DynamicAnnotation::OwnObjectsAnswer()) return;
    }
}

}  // namespace

void UseNamesTable(const AccessibleName* names, size_t count) {
    g_names = names;
    g_nameCount = names ? count : 0;
}

const AccessibleName* NameRowFor(UINT templateId, int controlId) {
    if (!templateId) return nullptr;
    for (size_t i = 0; i < g_nameCount; ++i) {
        if (g_names[i].dialogId == templateId && g_names[i].controlId == controlId) return &g_names[i];
    }
    return nullptr;
}

UINT TemplateOfParent(HWND control) {
    const auto* dialog = dynamic_cast<const CDialog*>(CWnd::FromHandlePermanent(::GetParent(control)));
    return dialog ? dialog->TemplateId() : 0;
}

DescribedWindow* DescribedWindow::ForControl(HWND control, ControlKind kind) {
    auto* described = new DescribedWindow;
    described->hwnd = control;
    described->description.kind = kind;
    Describe(*described, NameRowFor(TemplateOfParent(control), ::GetDlgCtrlID(control)));
    return described;
}

DescribedWindow* DescribedWindow::ForDialog(HWND dialog, UINT templateId) {
    auto* described = new DescribedWindow;
    described->hwnd = dialog;
    described->description.kind = ControlKind::Dialog;
    Describe(*described, NameRowFor(templateId, AccessibleName::kWindowItself));
    return described;
}

LRESULT DescribedWindow::Answer(WPARAM wParam, LPARAM lParam) {
    const OleaccFunctions* functions = OleaccFunctions::Loaded();
    if (!functions) return 0;
    if (!annotated && !DynamicAnnotation::OwnObjectsAnswer()) {
        if (description.kind != ControlKind::Dialog && !DynamicAnnotation::SystemObjectsAnswer()) {
            ChooseTheWayByTheRowsOf(::GetParent(hwnd), *functions);
        }
        annotated = DynamicAnnotation::Annotate(hwnd, description, *functions);
    }
    if (annotated) return 0;
    const LONG objectId = static_cast<LONG>(static_cast<DWORD>(lParam));
    const bool isDialog = description.kind == ControlKind::Dialog;
    AccessibleObject** object = objectId == OBJID_CLIENT               ? &clientObject
                                : isDialog && objectId == OBJID_WINDOW ? &windowObject
                                                                       : nullptr;
    // A dialog without a name of its own is the system's to describe.
    if (!object || (isDialog && description.name.empty())) return 0;
    if (!*object) *object = AccessibleObject::Create(hwnd, objectId, &description, *functions);
    if (!*object) return 0;
    const LRESULT result = functions->lresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(*object));
    return result > 0 ? result : 0;
}

void DescribedWindow::Rename() {
    if (!row) return;
    std::wstring name = NameOf(row);
    if (name == description.name) return;
    description.name = std::move(name);
    // Where the system's objects were given the name, it is theirs to answer: given again, it
    // takes the place of the one before.
    if (annotated) DynamicAnnotation::GiveNamesAgain(hwnd, description);
    ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
    if (description.kind == ControlKind::Dialog) {
        ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd, OBJID_WINDOW, CHILDID_SELF);
    }
}

void DescribedWindow::Forget(DescribedWindow* described) {
    if (!described) return;
    for (AccessibleObject* object : {described->clientObject, described->windowObject}) {
        if (!object) continue;
        object->Forget();
        object->Release();
    }
    if (described->annotated) DynamicAnnotation::Clear(described->hwnd, described->description);
    delete described;
}
