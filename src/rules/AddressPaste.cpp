#include "AddressPaste.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// One to three decimal digits with a value of at most 255.
bool IsAddressPart(std::string_view part) {
    if (part.empty() || part.size() > 3) return false;
    int value = 0;
    for (char c : part) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value <= 255;
}

}  // namespace

std::optional<std::array<std::string, 4>> AddressFromPaste(std::string_view text) {
    text = Trimmed(text);
    std::array<std::string, 4> parts;
    for (size_t i = 0; i < parts.size(); ++i) {
        const size_t dot = i + 1 < parts.size() ? text.find('.') : text.size();
        if (dot == std::string_view::npos) return std::nullopt;
        std::string_view part = text.substr(0, dot);
        if (!IsAddressPart(part)) return std::nullopt;
        parts[i] = std::string(part);
        text.remove_prefix(dot == text.size() ? dot : dot + 1);
    }
    return parts;
}
