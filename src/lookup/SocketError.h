#pragma once
#include <stdexcept>

// An error of the lookup component: a lookup that cannot start, or WinSock that cannot be loaded.
// Its text is the one the application reports.
class ESocketException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
