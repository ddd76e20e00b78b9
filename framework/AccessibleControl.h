// AccessibleControl: what the windows of the layer's dialogs tell an assistive technology (a
// screen reader, which reads them through Active Accessibility from its own process).
//
// The system's own object for a control names it after its text or the nearest static text
// before it, and a dialog without a caption not at all; under Wine it also gives every button the
// generic client role. The program's table of names corrects that, by one of two ways, chosen by
// what the system answers (DynamicAnnotation):
//
//   where the system takes Dynamic Annotation (Windows), the names and values are given to the
//   system's own objects with each window's first question, and those objects answer;
//   where it does not (Wine answers "not implemented"), each window answers WM_GETOBJECT with the
//   program's own object over the system's (AccessibleObject), as its description says
//   (AccessibleRoleAndState).
//
// The names are string resources, read in the language the layer loads (ResourceLanguage); the
// windows open when it changes are named anew (Rename).
//
// Neither way costs the start a step per control: the controls are reached through
// application-local window classes of the system's class names (AccessibleControlClasses), the
// dialogs through their dialog procedure; the accessibility libraries, the COM apartment and any
// object come with the first question (OleaccFunctions). A new value is announced where the system
// does not announce it (ValueAnnouncements).
//
//   AccessibleControl::UseNames(kControlNames);   // once, at the start, before the first dialog
#pragma once

#include <cstddef>

#include "framework/Win32.h"

struct IAccPropServices;
struct DescribedWindow;

// One row of the program's table of names.
struct AccessibleName {
    // The control ID of the row that names a dialog's window itself.
    static constexpr int kWindowItself = 0;

    UINT dialogId;             // the dialog's template
    int controlId;             // the control in it, or kWindowItself
    UINT nameId;               // the name's string resource, read in the chosen language
    bool textIsValue = false;  // a control whose text is a value (a row's digits), read as such
};

class AccessibleControl {
public:
    // The table that every dialog of the layer takes its names from (kept, not copied); binds
    // the controls of every dialog created from now on.
    static void UseNames(const AccessibleName* names, size_t count);
    template <size_t N>
    static void UseNames(const AccessibleName (&names)[N]) {
        UseNames(names, N);
    }

    // The control is a link to `target` (role link, state linked, the target as its value).
    static void SetLink(HWND control, const char* target);

    // A layer dialog's question (WM_GETOBJECT) about its own window, with its table row; 0: the
    // system answers. `kept` holds the dialog's description from the first question on; the
    // dialog lets it go (DialogGone) when its window goes.
    static LRESULT AnswerForDialog(HWND dialog, UINT templateId, WPARAM wParam, LPARAM lParam, DescribedWindow** kept);
    static void DialogGone(DescribedWindow** kept);

    // The language of the names has changed (ResourceLanguage): the dialog's window (`kept`, its
    // description, may be null) and those of its controls that a screen reader has asked about
    // take their names from the table again, given again to the system's objects where those
    // answer, and each name that changed is announced. The others read the new language with
    // their first question, as do windows opened later.
    static void Rename(HWND dialog, DescribedWindow* kept);

    // Where annotations go instead of the system's services (a test's recording stand-in; null
    // for the system's again). The way is chosen afresh with the next question.
    static void UseAnnotationServices(IAccPropServices* services);
};
