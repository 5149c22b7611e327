#pragma once
#include <string>

// Windows' own text for an error code, in the user's language, without its line end; empty when
// Windows has none.
std::string SystemErrorText(unsigned long code);
