#pragma once
#include <string>

// Windows' own text for an error code, in the user's language, without its line end; empty when
// Windows has none.
std::string SystemErrorText(unsigned long code);

// The words for the code of an error a file operation raised (ECodedError): the run-time
// library's for its own codes (a record cut short, a full disk) and where Windows has none,
// else Windows' own.
std::string FileErrorText(int code);
