/*
 * Trims by narrowing a view of the caller's text, which must outlive the result; text with nothing
 * else in it gives an empty view.
 */
#include "TextTrim.h"

bool IsBlank(char c) { return kBlanks.find(c) != std::string_view::npos; }

std::string_view Trimmed(std::string_view text, std::string_view around) {
    const size_t first = text.find_first_not_of(around);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(around) + 1 - first);
}
