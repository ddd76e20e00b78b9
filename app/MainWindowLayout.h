// The main window's resize rules: which controls follow a change of the client size, and by what
// share. Shared with the benchmark's minimum-work floor, which must lay out by the same rule.
#pragma once

#include "res/resource.h"

// Hundredths of a client size change: left edge, top edge, width, height. A wider window gives
// the binary forms most of the room; the boxes shift to stay side by side, the row menu buttons
// keep to the right edge and the labels to the middle of their columns.
struct ResizeRule {
    int id;
    int left, top, width, height;
};

inline constexpr ResizeRule kResizeRules[] = {
    {IDC_LABEL_BIN, 35, 0, 0, 0}, {IDC_LABEL_HEX, 75, 0, 0, 0}, {IDC_LABEL_DEC, 90, 0, 0, 0},
    {IDC_ROWMENU0, 100, 0, 0, 0}, {IDC_ROWMENU1, 100, 0, 0, 0}, {IDC_ROWMENU2, 100, 0, 0, 0},
    {IDC_ROWMENU3, 100, 0, 0, 0}, {IDC_ROWMENU4, 100, 0, 0, 0}, {IDC_BIN0, 0, 0, 70, 0},
    {IDC_HEX0, 70, 0, 12, 0},     {IDC_DEC0, 82, 0, 18, 0},     {IDC_BIN1, 0, 0, 70, 0},
    {IDC_HEX1, 70, 0, 12, 0},     {IDC_DEC1, 82, 0, 18, 0},     {IDC_BIN2, 0, 0, 70, 0},
    {IDC_HEX2, 70, 0, 12, 0},     {IDC_DEC2, 82, 0, 18, 0},     {IDC_BIN3, 0, 0, 70, 0},
    {IDC_HEX3, 70, 0, 12, 0},     {IDC_DEC3, 82, 0, 18, 0},     {IDC_BIN4, 0, 0, 70, 0},
    {IDC_HEX4, 70, 0, 12, 0},     {IDC_DEC4, 82, 0, 18, 0},
};

inline constexpr int kResizeRuleCount = static_cast<int>(sizeof kResizeRules / sizeof kResizeRules[0]);
