#pragma once

// The tests' build of the launcher (launcher_stopping.exe) stops itself just before the change to a
// file that this variable numbers, counting from 1, as if it were killed there; without it (and
// without kSilentNameServerVariable), it runs as the launcher does.
inline constexpr const char* kStopAtChangeVariable = "QUILLMARSH_STOP_AT_CHANGE";

// The exit code of a launcher so stopped.
inline constexpr unsigned long kStoppedAtChange = 0x5709;

// Set, the tests' build of the launcher gets no answer to any name lookup (SilentNameServer.cpp).
inline constexpr const char* kSilentNameServerVariable = "QUILLMARSH_SILENT_NAME_SERVER";
