// CStatic: a static control bound to an object, the base of controls built on static text.
#pragma once

#include "framework/CWnd.h"

class CStatic : public CWnd {};
