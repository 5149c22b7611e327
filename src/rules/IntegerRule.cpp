/*
 * Converts a text to a 32-bit integer: blanks are dropped, a hex prefix or a sign picks the base
 * and the limit, and ParseDigits must then consume the rest of the text, so one wrong character
 * refuses the whole.
 */
#include "IntegerRule.h"

#include <algorithm>

namespace {

int DigitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v < base ? v : -1;
}

// Reads one or more digits up to the end of the text; gives nothing past `limit`.
std::optional<uint64_t> ParseDigits(std::string_view digits, int base, uint64_t limit) {
    if (digits.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : digits) {
        int d = DigitValue(c, base);
        if (d < 0) return std::nullopt;
        value = value * base + d;
        // Tested after each digit, so the 64-bit value cannot wrap however long the text is: it is
        // within limit before the next multiplication.
        if (value > limit) return std::nullopt;
    }
    return value;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::optional<int32_t> TryStrToInt(std::string_view text) {
    // Only the space character counts as leading blank: a tab does not convert.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));

    // Prefixes are tried before the sign, so "-$10" fails, while "$FFFFFFFF" gives -1.
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (StartsWith(text, prefix)) {
            auto value = ParseDigits(text.substr(prefix.size()), 16, 0xFFFFFFFFu);
            if (!value) return std::nullopt;
            return static_cast<int32_t>(static_cast<uint32_t>(*value));
        }
    }

    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // The negative side reaches one further: "-2147483648" converts, "2147483648" does not.
    auto magnitude = ParseDigits(text, 10, negative ? 2147483648u : 2147483647u);
    if (!magnitude) return std::nullopt;
    return static_cast<int32_t>(negative ? -static_cast<int64_t>(*magnitude) : static_cast<int64_t>(*magnitude));
}
