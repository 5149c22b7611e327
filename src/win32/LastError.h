#pragma once
#include <windows.h>

#include <system_error>

// A Windows call failed: raises its last error, named after the call.
[[noreturn]] inline void ThrowLastError(const char* call) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), call);
}
