// StepAction: what a step did, kept in the step as a kind rather than as a text, so that the
// history shows each step in the language chosen when it is shown, whatever the language was when
// the step was made.
#pragma once

#include <cstdint>

enum class StepAction : uint8_t {
    Described,  // the step's own text, the same in every language: a command ("C = A + 1")
    // A row-menu item, the floating-point view's new value, a keypad entry: "Строка 2: Инверсия".
    Clear,
    Fill,
    Invert,
    ByteOrder,
    BitOrder,
    Paste,
    FloatingPoint,
    Keypad,
    Width,  // a width chosen in the width dialog: "Строка 3: ширина 16"
    // A committed text of the row's box, named by the box: "Строка 1: HEX".
    Hex,
    Dec,
    Bin,
};
