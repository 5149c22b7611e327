#pragma once
#include <string>

// Piece `index` (counted from 1) of `text` split at `delimiter`; empty when there is no such piece.
// A delimiter at the very end closes the last piece instead of opening an empty one.
std::string ExtractPart(const std::string& text, int index, char delimiter);
