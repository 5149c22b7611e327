#pragma once
#include <windows.h>

#include <string>

// The user message: modal, titled with the application title, the text and OK, no icon.
void ShowMessage(HWND owner, const std::string& text);

// The default error report for an error that escaped a handler; the program keeps running.
void ShowErrorReport(HWND owner, const std::string& errorText);

// Runs a handler and reports an escaping error. Every window procedure and callback goes through
// here: on i686 an exception must not unwind through Windows' own frames.
template <typename Handler>
void ReportingErrors(HWND owner, Handler&& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorReport(owner, error.what());
    } catch (...) {
        ShowErrorReport(owner, "Unexpected error");
    }
}
