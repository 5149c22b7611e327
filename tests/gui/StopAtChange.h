#pragma once

// The tests' build of the launcher (launcher_stopping.exe) stops itself just before the change to a
// file that this variable numbers, counting from 1, as if it were killed there; without it (and
// without the variables below), it runs as the launcher does.
inline constexpr const char* kStopAtChangeVariable = "QUILLMARSH_STOP_AT_CHANGE";

// The exit code of a launcher so stopped.
inline constexpr unsigned long kStoppedAtChange = 0x5709;

// Set to "<snapshots>|<folder 1>|<folder 2>|...", the tests' build copies, just before each change
// to a file, every file of each folder (but its own exe) into "<snapshots>\<change>\<folder's number>",
// counting both from 1: what a launcher killed just then would leave in them. A folder that is not
// there is not copied. One run so shows what a kill before each of its changes would leave.
inline constexpr const char* kSnapshotsVariable = "QUILLMARSH_SNAPSHOT_AT_CHANGES";

// The exit code of a launcher that could not copy a file for a snapshot.
inline constexpr unsigned long kSnapshotFailed = 0x5710;

// Set, the tests' build of the launcher gets no answer to any name lookup (SilentNameServer.cpp).
inline constexpr const char* kSilentNameServerVariable = "QUILLMARSH_SILENT_NAME_SERVER";
