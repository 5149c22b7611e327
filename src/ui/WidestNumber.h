#pragma once
#include <array>
#include <cstdint>
#include <string>

// The widest text a field of numbers can hold: of the digit strings no longer than `largest`
// written out, whose value is at most `largest` (leading zeros allowed, as a player may type
// them), the one whose digits are widest in a font with these widths of '0' to '9'.
using DigitWidths = std::array<int, 10>;
std::string WidestNumber(uint32_t largest, const DigitWidths& widths);

// The width of a string of digits: the sum of theirs.
int DigitsWidth(const std::string& digits, const DigitWidths& widths);
