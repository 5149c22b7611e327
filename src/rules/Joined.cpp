/*
 * Adds up the lengths first, so that the text need not grow while the pieces are appended.
 */
#include "Joined.h"

std::string Joined(std::initializer_list<std::string_view> pieces) {
    size_t length = 0;
    for (const std::string_view piece : pieces) length += piece.size();
    std::string text;
    text.reserve(length);
    for (const std::string_view piece : pieces) text += piece;
    return text;
}
