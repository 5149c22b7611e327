#pragma once
#include <optional>
#include <string>

// Starts a program with no arguments, a normal window and the caller's current folder, and lets
// it run on its own. The path is the application name and, quoted, the command line, so a path
// with spaces can never start another program ("C:\My Games\client.exe" must not run
// "C:\My.exe"). Returns once the program waits for input or has ended, or after `readyWaitMs`,
// as WinExec does: what the caller does next then does not compete with the program's start.
// Returns the system's error code, 0 when the program started.
unsigned long StartProgram(const std::string& path, unsigned long readyWaitMs);

// The path by which Windows can start the program at `path`. CreateProcess takes no path of
// MAX_PATH characters or more, not even in the "\\?\" form; the short (8.3) form of such a
// path may fit, where the volume keeps short names. Nothing when no form fits.
std::optional<std::string> StartablePath(const std::string& path);
