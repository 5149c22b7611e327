/*
 * Turns error codes into words: Windows' message first, the run-time library's where that is empty
 * or the code is one of its own.
 */
#include "SystemErrorText.h"

#include <windows.h>

#include "Text.h"
#include "rules/RunErrors.h"

std::string SystemErrorText(unsigned long code) {
    wchar_t text[512];
    // Inserts such as %1 stay as written, since no arguments are passed for them.
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                                  512, nullptr);
    while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' ')) --length;
    return Narrow(std::wstring_view(text, length));
}

std::string FileErrorText(int code) {
    const bool ownCode = code == EInOutError::kReadBeyondEnd || code == EInOutError::kDiskFull;
    const std::string text = ownCode ? "" : SystemErrorText(static_cast<unsigned long>(code));
    return text.empty() ? InOutErrorText(code) : text;
}
