#pragma once
#include <string>
#include <string_view>

// The one place where the launcher's UTF-8 text meets Windows' UTF-16. Nothing here, or anywhere
// else, goes through the ANSI code page: a path in any script reaches Windows unchanged.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
