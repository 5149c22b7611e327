#pragma once
#include <windows.h>

#include <string>

#include <functional>

#include "support/Poll.h"
#include "support/TestProcess.h"

// A program the benchmark starts (see StartProcess), timed from its very start: unlike
// RunningProcess, it does not wait for the program to be idle. Ended with the object if it is
// still running.
class Child {
public:
    Child(const std::string& exe, const std::string& arguments, const std::string& folder);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    DWORD id() const { return id_; }
    // True once the program has ended, within `timeoutMs`.
    bool WaitForExit(DWORD timeoutMs) const;
    DWORD ExitCode() const;
    // Asks the program to close its window and ends it if it has not within a few seconds.
    void Close(HWND window);

private:
    Win32Handle process_;
    DWORD id_ = 0;
};

// A visible top-level window of `processId` with this class and caption, or null.
HWND ShownWindow(DWORD processId, const char* className, const char* caption);

// The program's visible top-level window of this class and caption, once shown and answering a
// message. A window is visible from ShowWindow on, before it is painted; the launcher's filled
// fields are read through messages its thread answers only once painted, so other windows are
// held to the same.
HWND WaitForAnsweringWindow(const Child& program, const char* className, const char* caption);

// Polls `ready` about once a millisecond, for the timings' sake, until it holds; raises `what`
// after `timeoutMs`.
void PollUntil(const std::function<bool()>& ready, const std::string& what, unsigned timeoutMs = 20000);
