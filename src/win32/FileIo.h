#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "Win32Handle.h"

// Small file operations that raise EInOutError with the run-time error texts.

// True when a file (not a directory) exists at the path.
bool FileExists(const std::string& path);

// What a path names.
enum class PathKind { Nothing, File, Folder };
PathKind KindOfPath(const std::string& path);

// Makes a folder whose parent exists; one already there is no error. Raises EInOutError.
void EnsureFolder(const std::string& path);

// Deletes a file; false when it could not be deleted.
bool RemoveFile(const std::string& path);

// Deletes the file at `path` if there is one. Raises EInOutError when one is there and stays.
void RemoveFileIfThere(const std::string& path);

[[noreturn]] void ThrowLastIoError();

// CreateFile that raises on failure.
Win32Handle OpenFile(const std::string& path, DWORD access, DWORD share, DWORD disposition);

// Reads exactly `length` bytes at `offset`; fewer raises "Read beyond end of file".
void ReadExactAt(HANDLE file, uint64_t offset, void* buffer, DWORD length);

// Writes exactly `length` bytes at `offset`. A full disk may accept part of a write and still
// report success, so a short count raises "Disk full".
void WriteExactAt(HANDLE file, uint64_t offset, const void* buffer, DWORD length);

// The file's size in bytes.
uint64_t FileSizeOf(HANDLE file);

// Cuts the file to `length` bytes when it is longer; a shorter file stays as it is.
void CutAfter(HANDLE file, uint64_t length);
