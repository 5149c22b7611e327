#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The rules of a spin field whose text is its value. Reading never clamps, so text that is out
// of range or does not convert stays as typed until the value is set or the field is left.
struct SpinRange {
    int32_t min;
    int32_t max;
};

// The player ID field's range: 255 * 255 * 255 at most.
inline constexpr SpinRange kPlayerIdRange{0, 16581375};

// The value the text holds by the launcher's integer rule; the minimum when it does not convert.
int32_t ReadSpinValue(std::string_view text, SpinRange range);

// Setting a value brings it into the range.
int32_t ClampSpinValue(int64_t value, SpinRange range);

// Leaving the field: the value to write back when the value read lies outside the range, or
// nothing when the text stays as typed.
std::optional<int32_t> SpinValueOnExit(std::string_view text, SpinRange range);

// An arrow key or a spin button: the value read, moved by `delta`, then clamped.
int32_t SteppedSpinValue(std::string_view text, int delta, SpinRange range);

// Typing accepts digits, '+', '-' and the decimal separator, and lets control characters
// (backspace, the clipboard keys) through; Enter and other printable characters are refused.
bool IsAcceptedSpinChar(char32_t c, char32_t decimalSeparator);
