// RegisterModel: what the five rows must show, worked out by the test on its own (not with the
// program's code), from the actions the random run performs.
#pragma once

#include <cstdint>
#include <string>

namespace soak {

constexpr int kRows = 5;

// The ten command buttons, in the order of their numbers.
enum class Command { ShiftLeft, ShiftRight, And, Or, Xor, Copy, Add, Subtract, Multiply, Divide };

// Reading rules of the text the program reads, written from their description.
int32_t ReadInt(const std::string& text);  // counts, constants and widths
uint64_t ReadDec(const std::string& text);
uint64_t ReadHex(const std::string& text);
std::string BinForm(uint64_t value, int width);
std::string HexForm(uint64_t value);
std::string DecForm(uint64_t value);
uint64_t Mask(int width);

struct RegisterModel {
    int width[kRows] = {8, 8, 8, 8, 8};
    uint64_t value[kRows] = {};
    int a = 0, b = 0, c = 0;
    bool keypad = false;
    bool widthWritten[kRows] = {};
    bool keypadWritten = false;

    // The command's effect on C; false (and nothing changed) when the program must reject it.
    bool Run(Command command, const std::string& parameterText);
};

// The box a command reads (0 for AND, OR and XOR).
int ParameterBox(Command command);
int ButtonOf(Command command);
const char* NameOf(Command command);

}  // namespace soak
