#include "WidestNumber.h"

int DigitsWidth(const std::string& digits, const DigitWidths& widths) {
    int width = 0;
    for (char digit : digits) width += widths[static_cast<size_t>(digit - '0')];
    return width;
}

namespace {

// The widest digit below `limit`, the largest of equally wide ones; 0 when there is none.
char WidestDigitBelow(char limit, const DigitWidths& widths) {
    char widest = 0;
    for (char digit = '0'; digit < limit; ++digit) {
        if (!widest || widths[static_cast<size_t>(digit - '0')] >= widths[static_cast<size_t>(widest - '0')]) {
            widest = digit;
        }
    }
    return widest;
}

}  // namespace

std::string WidestNumber(uint32_t largest, const DigitWidths& widths) {
    // A string of fewer digits is never wider than itself with a leading zero, so every candidate
    // has as many digits as `largest`: `largest` itself, or its first digits, one smaller digit
    // and then the widest digit anywhere. Of equally wide ones the largest value wins, so that a
    // leading zero comes only where 0 is the widest digit.
    const std::string limit = std::to_string(largest);
    const char widestDigit = WidestDigitBelow('9' + 1, widths);
    std::string widest = limit;
    for (size_t at = limit.size(); at-- > 0;) {
        const char smaller = WidestDigitBelow(limit[at], widths);
        if (!smaller) continue;
        std::string candidate = limit.substr(0, at) + smaller + std::string(limit.size() - at - 1, widestDigit);
        if (DigitsWidth(candidate, widths) > DigitsWidth(widest, widths)) widest = std::move(candidate);
    }
    return widest;
}
