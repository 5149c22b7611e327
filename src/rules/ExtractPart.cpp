#include "ExtractPart.h"

#include <vector>

std::string ExtractPart(const std::string& text, int index, char delimiter) {
    std::vector<std::string> pieces;
    std::string rest = text;
    // The body runs once even for an empty text, which thus has one empty piece.
    do {
        const size_t p = rest.find(delimiter);
        pieces.push_back(rest.substr(0, p));
        rest.erase(0, p == std::string::npos ? rest.size() : p + 1);
    } while (!rest.empty());
    if (index < 1 || static_cast<size_t>(index) > pieces.size()) return "";
    return pieces[static_cast<size_t>(index) - 1];
}
