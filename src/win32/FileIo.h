#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "Win32Handle.h"

// Small file operations that raise EInOutError with the run-time error texts. Each change they
// make to a file goes through BeforeFileChange first.

// True when a file (not a directory) exists at the path.
bool FileExists(const std::string& path);

// What a path names.
enum class PathKind { Nothing, File, Folder };
PathKind KindOfPath(const std::string& path);

// Makes a folder whose parent exists; one already there is no error. Raises EInOutError.
void EnsureFolder(const std::string& path);

// Deletes a file; false when it could not be deleted.
bool RemoveFile(const std::string& path);

// Deletes the file at `path` if there is one. Raises EInOutError when one is there and stays, even
// where Windows said it was deleted.
void RemoveFileIfThere(const std::string& path);

// Moves the file at `from` to `to`, where nothing is, written through. Raises EInOutError.
void MoveFileToFreeName(const std::string& from, const std::string& to);

[[noreturn]] void ThrowLastIoError();

// CreateFile that raises on failure.
Win32Handle OpenFile(const std::string& path, DWORD access, DWORD share, DWORD disposition);

// An existing file opened as OpenFile opens it; an invalid handle where nothing is at the path (nor
// its folder). Raises EInOutError for any other failure, such as a folder in the file's place.
Win32Handle OpenIfThere(const std::string& path, DWORD access, DWORD share);

// The whole file, shared with any other program's access; nothing when there is none. Raises
// EInOutError when it is there but cannot be read whole.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Reads exactly `length` bytes at `offset`; fewer raises "Read beyond end of file".
void ReadExactAt(HANDLE file, uint64_t offset, void* buffer, DWORD length);

// Reads at most `length` bytes from the file's start: how many there were.
DWORD ReadUpTo(HANDLE file, void* buffer, DWORD length);

// Writes exactly `length` bytes at `offset`. A full disk may accept part of a write and still
// report success, so a short count raises "Disk full".
void WriteExactAt(HANDLE file, uint64_t offset, const void* buffer, DWORD length);

// Makes the file hold exactly `length` bytes from `bytes`, in place, and flushes it.
void WriteWhole(HANDLE file, const void* bytes, size_t length);

// Writes what Windows holds of the file out to the disk.
void FlushFile(HANDLE file);

// The file's size in bytes.
uint64_t FileSizeOf(HANDLE file);

// Cuts the file to `length` bytes when it is longer; a shorter file stays as it is.
void CutAfter(HANDLE file, uint64_t length);
