#pragma once
#include <windows.h>

#include <optional>
#include <string>

#include "Win32Handle.h"

// A program started, or the system's error code that kept it from starting.
struct StartedProgram {
    unsigned long error = 0;
    Win32Handle process;  // valid when error is 0
};

// Starts a program with no arguments, a normal window and the caller's current folder, and lets
// it run on its own. The path is the application name and, quoted, the command line, so a path
// with spaces can never start another program ("C:\My Games\client.exe" must not run
// "C:\My.exe"). Returns as soon as the program's process exists.
StartedProgram StartProgram(const std::string& path);

// Waits until the program started as `process` waits for input or has ended, or `limitMs` has
// passed, as WinExec waits for a program it starts; the thread's windows keep answering meanwhile.
// A program that never waits for input, such as a console program, is waited for up to the limit
// only: the outcome changes nothing, since the program has started either way.
void WaitUntilReady(HANDLE process, unsigned long limitMs);

// The path by which Windows can start the program at `path`. CreateProcess takes no path of
// MAX_PATH characters or more, not even in the "\\?\" form; the short (8.3) form of such a
// path may fit, where the volume keeps short names. Nothing when no form fits.
std::optional<std::string> StartablePath(const std::string& path);
