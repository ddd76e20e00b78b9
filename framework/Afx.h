// The whole class layer in one include.
#pragma once

#include "framework/CArray.h"
#include "framework/CDC.h"
#include "framework/CDialog.h"
#include "framework/CEdit.h"
#include "framework/CFont.h"
#include "framework/CListCtrl.h"
#include "framework/CMenu.h"
#include "framework/CStatic.h"
#include "framework/CString.h"
#include "framework/CToolTipCtrl.h"
#include "framework/CWinApp.h"
#include "framework/CWnd.h"
#include "framework/Cp1251.h"
#include "framework/DDX.h"
#include "framework/Geometry.h"
#include "framework/MessageMap.h"
