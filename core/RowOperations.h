// The whole-register operations of a row's popup menu. Each rewrites the row's texts; none
// changes the width.
#pragma once

#include "core/ControlText.h"
#include "core/RegisterBank.h"

void ClearRow(RegisterBank& bank, ControlText& texts, int row);
void FillRow(RegisterBank& bank, ControlText& texts, int row);
void InvertRow(RegisterBank& bank, ControlText& texts, int row);
