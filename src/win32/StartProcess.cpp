#include "StartProcess.h"

#include <windows.h>

#include "PumpingWait.h"
#include "Text.h"
#include "WidePath.h"
#include "Win32Handle.h"

StartedProgram StartProgram(const std::string& path) {
    const std::wstring application = Widen(path);
    std::wstring commandLine = L"\"" + application + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return {GetLastError(), Win32Handle()};
    }
    Win32Handle thread(process.hThread);
    return {0, Win32Handle(process.hProcess)};
}

namespace {

struct ReadyWait {
    HANDLE process;
    DWORD limitMs;
};

DWORD WINAPI WaitForInputIdleOf(void* parameter) {
    const auto* wait = static_cast<const ReadyWait*>(parameter);
    WaitForInputIdle(wait->process, wait->limitMs);
    return 0;
}

}  // namespace

void WaitUntilReady(HANDLE process, unsigned long limitMs) {
    // WaitForInputIdle itself does not let the caller's windows answer: it waits on a thread of
    // its own, and this thread dispatches its messages until that thread is done.
    const ReadyWait wait{process, limitMs};
    Win32Handle waiter(CreateThread(nullptr, 0, WaitForInputIdleOf, const_cast<ReadyWait*>(&wait), 0, nullptr));
    if (!waiter.valid()) return;  // the program has started; only the courtesy of waiting is lost
    WaitPumpingMessages(waiter.get(), INFINITE);
    // A quit message ends the pumping early; `wait` must outlive the thread all the same.
    WaitForSingleObject(waiter.get(), INFINITE);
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
