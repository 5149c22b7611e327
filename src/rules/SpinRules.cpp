/*
 * Reads, clamps and steps the number typed in a spin field, and filters its keys. Text that does
 * not convert counts as the range's minimum.
 */
#include "SpinRules.h"

#include <algorithm>

#include "IntegerRule.h"

int32_t ReadSpinValue(std::string_view text, SpinRange range) {
    return TryStrToInt(text).value_or(range.min);
}

int32_t ClampSpinValue(int64_t value, SpinRange range) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, range.min, range.max));
}

std::optional<int32_t> SpinValueOnExit(std::string_view text, SpinRange range) {
    int32_t value = ReadSpinValue(text, range);
    int32_t clamped = ClampSpinValue(value, range);
    // For the player ID, 99999999 gives 16581375 to write back. Text that does not convert reads
    // as the minimum, already in range, so it stays.
    if (clamped == value) return std::nullopt;
    return clamped;
}

int32_t SteppedSpinValue(std::string_view text, int delta, SpinRange range) {
    // 64 bits, so that stepping past the 32-bit limits still clamps instead of wrapping.
    return ClampSpinValue(int64_t{ReadSpinValue(text, range)} + delta, range);
}

bool IsAcceptedSpinChar(char32_t c, char32_t decimalSeparator) {
    // Enter must be refused before the next line lets control characters through.
    if (c == U'\r') return false;
    if (c < U' ') return true;
    return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == decimalSeparator;
}
