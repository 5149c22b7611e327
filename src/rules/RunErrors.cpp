/*
 * Turns the code of a failed file operation into the short text its exception carries. A code with
 * no words of its own still shows as its number: 32 gives "I/O error 32".
 */
#include "RunErrors.h"

std::string InOutErrorText(int code) {
    switch (code) {
        case 2: return "File not found";
        case 3: return "Invalid filename";
        case 4: return "Too many open files";
        case 5: return "File access denied";
        case EInOutError::kReadBeyondEnd: return "Read beyond end of file";
        case EInOutError::kDiskFull: return "Disk full";
        case 106: return "Invalid numeric input";
        default: break;
    }
    std::string text = "I/O error ";
    return text += std::to_string(code);
}

EInOutError::EInOutError(int code) : ECodedError(InOutErrorText(code), code) {}

EIniFileException::EIniFileException(const std::string& settingsPath, int code)
    : ECodedError("Unable to write to " + settingsPath, code) {}
