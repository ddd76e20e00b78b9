// DynamicAnnotation: the program's names and values given to the system's own accessible objects
// (IAccPropServices), where the system implements it, so that those objects, and the proxies UI
// Automation builds over them, answer with them.
//
// Which way a control answers is chosen by what the system answers to the first annotation: where
// it takes it (Windows), every window is annotated with its first question and the system's
// objects answer; where it answers "not implemented" (Wine) or has no such services, the program's
// own object answers (AccessibleObject) for the rest of the process.
//
// What a window gives, from its description (AccessibleRoleAndState):
//   name   the program's name (a dialog's for its window and its client area)
//   value  asked of the program each time (a server), for a control whose text is a value
//   link   role link, the target as value, and the state asked of the program
#pragma once

#include "framework/AccessibleRoleAndState.h"
#include "framework/OleaccFunctions.h"

struct IAccPropServices;

class DynamicAnnotation {
public:
    // The services annotations go to: null, the system's (made with the first annotation); a test
    // gives a recording stand-in instead. The choice of way is made afresh.
    static void UseServices(IAccPropServices* services);

    // Gives the window's description to the system's objects; false when the system cannot take
    // it, and the program's own object is to answer.
    static bool Annotate(HWND hwnd, const ControlDescription& description, const OleaccFunctions& functions);
    // Gives the names of an annotated window again (a new language); false when the system did
    // not take them, and its objects keep the names they had.
    static bool GiveNamesAgain(HWND hwnd, const ControlDescription& description);
    // Takes back what Annotate gave, as the window goes.
    static void Clear(HWND hwnd, const ControlDescription& description);

    // The system's objects answer (an annotation was taken): they announce their edit boxes' changes
    // themselves.
    static bool SystemObjectsAnswer();
    // The system does not take annotations: the program's own objects answer.
    static bool OwnObjectsAnswer();
};
