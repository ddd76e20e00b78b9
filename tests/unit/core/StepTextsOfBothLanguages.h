// The words of the steps' descriptions as the program's string tables hold them in Russian and in
// English (res/strings_russian.rc, res/strings_english.rc, "History steps"): the window loads them
// there, the core's tests take them from here.
#pragma once

#include "core/HistoryLines.h"

inline StepTexts RussianStepTexts() {
    StepTexts texts;
    texts.row = "Строка";
    texts.clear = "Очистить";
    texts.fill = "Заполнить";
    texts.invert = "Инверсия";
    texts.byteOrder = "порядок байтов";
    texts.bitOrder = "порядок битов";
    texts.paste = "вставка";
    texts.floatingPoint = "плавающая точка";
    texts.keypad = "клавиатура";
    texts.width = "ширина";
    return texts;
}

inline StepTexts EnglishStepTexts() {
    StepTexts texts;
    texts.row = "Row";
    texts.clear = "Clear";
    texts.fill = "Fill";
    texts.invert = "Invert";
    texts.byteOrder = "Byte order";
    texts.bitOrder = "Bit order";
    texts.paste = "Paste";
    texts.floatingPoint = "Floating point";
    texts.keypad = "Keypad";
    texts.width = "Width";
    return texts;
}
