/*
 * Measures text through GDI in whatever font the caller has already selected into the device
 * context.
 */
#include "TextMeasure.h"

#include "WidestNumber.h"
#include "win32/Text.h"

SIZE TextExtent(HDC dc, const std::string& text) {
    const std::wstring wide = Widen(text);
    SIZE extent{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    return extent;
}

std::string WidestNumberIn(HDC dc, uint32_t largest) {
    DigitWidths widths{};
    // Digits are measured one by one, as a font may give them different widths.
    for (char digit = '0'; digit <= '9'; ++digit) widths[static_cast<size_t>(digit - '0')] = TextExtent(dc, {digit}).cx;
    return WidestNumber(largest, widths);
}
