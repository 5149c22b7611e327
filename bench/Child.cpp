/*
 * Runs a program as a child process and finds its window. The waits, the exit code and the forced
 * end all go through the one process handle kept from the start. WaitForAnsweringWindow polls
 * ShownWindow through PollUntil, then sends a message, so its caller gets a window or an
 * exception, never null.
 */
#include "Child.h"

#include <stdexcept>
#include <utility>

Child::Child(const std::string& exe, const std::string& arguments, const std::string& folder) {
    StartedProcess started = StartProcess(exe, arguments, folder);
    process_ = std::move(started.process);
    id_ = started.id;
}

Child::~Child() {
    if (WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) TerminateProcess(process_.get(), 1);
    // TerminateProcess returns before the process is gone; waiting lets its exe be released before
    // a caller rewrites or deletes it.
    WaitForSingleObject(process_.get(), 10000);
}

bool Child::WaitForExit(DWORD timeoutMs) const { return WaitForSingleObject(process_.get(), timeoutMs) == WAIT_OBJECT_0; }

DWORD Child::ExitCode() const {
    // Reads STILL_ACTIVE while the program runs, so wait for its exit first.
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.get(), &code);
    return code;
}

void Child::Close(HWND window) {
    if (window) PostMessageA(window, WM_CLOSE, 0, 0);
    if (!WaitForExit(5000)) TerminateProcess(process_.get(), 1);
    WaitForExit(10000);
}

HWND ShownWindow(DWORD processId, const char* className, const char* caption) {
    HWND window = FindWindowA(className, caption);
    DWORD owner = 0;
    if (!window || !GetWindowThreadProcessId(window, &owner) || owner != processId) return nullptr;
    return IsWindowVisible(window) ? window : nullptr;
}

HWND WaitForAnsweringWindow(const Child& program, const char* className, const char* caption) {
    HWND window = nullptr;
    PollUntil([&] { return (window = ShownWindow(program.id(), className, caption)) != nullptr; }, caption);
    // WM_NULL changes nothing in the window; zero means no reply within 20 seconds or a failed
    // send.
    if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 20000, nullptr))
        throw std::runtime_error(std::string("no answer from ") + caption);
    return window;
}

void PollUntil(const std::function<bool()>& ready, const std::string& what, unsigned timeoutMs) {
    if (!WaitUntil(ready, timeoutMs, 1)) throw std::runtime_error("gave up waiting for " + what);
}
