#pragma once

// The patch memory probe is a program of its own, so that each measurement starts in a fresh process
// whose peak working set no earlier work has raised. Usage:
//   bench_memory_probe.exe MODE CLIENT RESULT
// MODE is one of the names below. It writes to RESULT the peak working set during the operation
// minus the working set just before it, in bytes.
inline constexpr const char* kProbePatch = "patch";  // PatchClient
inline constexpr const char* kProbeFloor = "floor";  // the bare span read and write with a flush
inline constexpr const char* kProbeWhole = "whole";  // a read of the whole file into memory
