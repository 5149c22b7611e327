#pragma once
#include <string_view>

// The blanks a command line's words and a server's name are set apart by: a space or a tab.
inline constexpr std::string_view kBlanks = " \t";

bool IsBlank(char c);

// `text` without the characters of `around` at either end.
std::string_view Trimmed(std::string_view text, std::string_view around = kBlanks);
