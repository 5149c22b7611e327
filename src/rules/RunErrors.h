#pragma once
#include <stdexcept>
#include <string>

// The run-time error texts the launcher shows; each error travels as an exception carrying its text.

// An error that carries the code of what failed: the operating system's error code, or one of
// the run-time library's own.
class ECodedError : public std::runtime_error {
public:
    ECodedError(const std::string& text, int code) : std::runtime_error(text), code_(code) {}
    int ErrorCode() const { return code_; }

private:
    int code_;
};

// A file operation failed. The code is the operating system's error code, or one of the
// launcher's own: a record cut short by the end of the file, or a write that did not fit.
class EInOutError : public ECodedError {
public:
    static constexpr int kReadBeyondEnd = 100;
    static constexpr int kDiskFull = 101;

    explicit EInOutError(int code);
};

std::string InOutErrorText(int code);

// The settings file refused a write; the code is the operating system's error code.
class EIniFileException : public ECodedError {
public:
    EIniFileException(const std::string& settingsPath, int code);
};
