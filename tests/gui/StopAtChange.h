#pragma once

// The tests' build of the launcher (launcher_stopping.exe) stops itself just before the change to a
// file that this variable numbers, counting from 1, as if it were killed there; without it, it runs
// as the launcher does.
inline constexpr const char* kStopAtChangeVariable = "QUILLMARSH_STOP_AT_CHANGE";

// The exit code of a launcher so stopped.
inline constexpr unsigned long kStoppedAtChange = 0x5709;
