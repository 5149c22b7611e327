#pragma once
#include <string_view>

// Windows ignores the case of ASCII letters in file names and options; only those are folded here.
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// True when `text` equals `lowerCase` (written in lower case) with its ASCII letters folded.
constexpr bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view lowerCase) {
    if (text.size() != lowerCase.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (AsciiLower(text[i]) != lowerCase[i]) return false;
    }
    return true;
}

// True when `a` and `b` are the same text with their ASCII letters folded.
constexpr bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}
