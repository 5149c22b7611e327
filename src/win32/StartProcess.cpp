#include "StartProcess.h"

#include <windows.h>

#include "Text.h"
#include "WidePath.h"
#include "Win32Handle.h"

unsigned long StartProgram(const std::string& path, unsigned long readyWaitMs) {
    const std::wstring application = Widen(path);
    std::wstring commandLine = L"\"" + application + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return GetLastError();
    }
    Win32Handle processHandle(process.hProcess);
    Win32Handle threadHandle(process.hThread);
    // A program that never waits for input, such as a console program, is not waited for beyond
    // the limit; the wait's outcome changes nothing, since the program has started either way.
    WaitForInputIdle(processHandle.get(), readyWaitMs);
    return 0;
}

std::optional<std::string> StartablePath(const std::string& path) {
    if (Widen(path).size() < MAX_PATH) return path;
    const std::wstring longForm = WidePath(path);
    std::wstring shortForm(longForm.size() + 1, L'\0');
    DWORD length = GetShortPathNameW(longForm.c_str(), shortForm.data(), static_cast<DWORD>(shortForm.size()));
    if (length == 0 || length >= shortForm.size()) return std::nullopt;
    shortForm.resize(length);
    shortForm = WithoutLongForm(shortForm);
    if (shortForm.size() >= MAX_PATH) return std::nullopt;
    return Narrow(shortForm);
}
