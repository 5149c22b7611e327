#pragma once
#include <string>

// The text the default error report shows for an error: a full stop is added when the last
// character sorts after '.', so "Read beyond end of file" ends in one and
// "DNS lookup: invalid host name." keeps its own.
std::string ErrorReportText(std::string errorText);
