#include "framework/AccessibleControl.h"

#include "framework/AccessibleControlClasses.h"
#include "framework/Cp1251.h"
#include "framework/DescribedWindow.h"
#include "framework/DynamicAnnotation.h"

void AccessibleControl::UseNames(const AccessibleName* names, size_t count) {
    UseNamesTable(names, count);
    AccessibleControlClasses::Register(::GetModuleHandleW(nullptr));
}

void AccessibleControl::SetLink(HWND control, const char* target) {
    if (!::IsWindow(control)) return;
    if (DescribedWindow* described = AccessibleControlClasses::DescriptionOf(control)) {
        described->description.isLink = true;
        described->description.linkTarget = ToUtf16(target);
        // A control asked before gives its new description with the next question.
        described->annotated = false;
    }
}

LRESULT AccessibleControl::AnswerForDialog(HWND dialog, UINT templateId, WPARAM wParam, LPARAM lParam,
                                           DescribedWindow** kept) {
    if (!*kept) *kept = DescribedWindow::ForDialog(dialog, templateId);
    return (*kept)->Answer(wParam, lParam);
}

void AccessibleControl::DialogGone(DescribedWindow** kept) {
    DescribedWindow::Forget(*kept);
    *kept = nullptr;
}

void AccessibleControl::Rename(HWND dialog, DescribedWindow* kept) {
    if (kept) kept->Rename();
    // A control not asked about yet has no description: it reads its name with the first question.
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (DescribedWindow* described = AccessibleControlClasses::KnownDescriptionOf(child)) described->Rename();
    }
}

void AccessibleControl::UseAnnotationServices(IAccPropServices* services) {
    DynamicAnnotation::UseServices(services);
}
