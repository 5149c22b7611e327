#pragma once
#include <cstddef>
#include <string_view>

// The longest start of UTF-8 `text` that ends at a whole character and takes at most `units`
// UTF-16 characters, as Windows counts a file name's length (a character beyond the Basic
// Multilingual Plane takes two).
std::string_view CutToUtf16Length(std::string_view text, size_t units);
