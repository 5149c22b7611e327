#include "FileIo.h"

#include "FileChange.h"
#include "WidePath.h"
#include "rules/RunErrors.h"

namespace {

// Moves the file's pointer to `offset`. A read or write from the pointer asks Wine's server for
// nothing, where one at an offset (OVERLAPPED) asks it once more each time.
void MoveTo(HANDLE file, uint64_t offset) {
    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(offset);
    if (!SetFilePointerEx(file, position, nullptr, FILE_BEGIN)) ThrowLastIoError();
}

// True when nothing is at the path any more. A file Windows has marked for deletion but another
// program still holds open is still there.
bool IsGone(const std::string& path) {
    if (GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace

bool FileExists(const std::string& path) {
    DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

PathKind KindOfPath(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::Nothing;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? PathKind::Folder : PathKind::File;
}

void EnsureFolder(const std::string& path) {
    BeforeFileChange();
    if (!CreateDirectoryW(WidePath(path).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) ThrowLastIoError();
}

bool RemoveFile(const std::string& path) {
    BeforeFileChange();
    return DeleteFileW(WidePath(path).c_str());
}

void RemoveFileIfThere(const std::string& path) {
    if (!RemoveFile(path)) {
        if (GetLastError() != ERROR_FILE_NOT_FOUND) ThrowLastIoError();
        return;
    }
    // Windows can report a delete that leaves the file: held open by another program until it lets
    // go, or, under Wine, in a folder the user may not write to.
    if (!IsGone(path)) throw EInOutError(ERROR_ACCESS_DENIED);
}

void MoveFileToFreeName(const std::string& from, const std::string& to) {
    BeforeFileChange();
    if (!MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(), MOVEFILE_WRITE_THROUGH)) ThrowLastIoError();
}

void ThrowLastIoError() { throw EInOutError(static_cast<int>(GetLastError())); }

Win32Handle OpenFile(const std::string& path, DWORD access, DWORD share, DWORD disposition) {
    if (disposition != OPEN_EXISTING) BeforeFileChange();  // it may make a file, or cut one to nothing
    Win32Handle file(CreateFileW(WidePath(path).c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) ThrowLastIoError();
    return file;
}

Win32Handle OpenIfThere(const std::string& path, DWORD access, DWORD share) {
    Win32Handle file(CreateFileW(WidePath(path).c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid() && GetLastError() != ERROR_FILE_NOT_FOUND && GetLastError() != ERROR_PATH_NOT_FOUND) ThrowLastIoError();
    return file;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    const Win32Handle file = OpenIfThere(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    if (!file.valid()) return std::nullopt;
    std::string bytes(static_cast<size_t>(FileSizeOf(file.get())), '\0');
    if (!bytes.empty()) ReadExactAt(file.get(), 0, bytes.data(), static_cast<DWORD>(bytes.size()));
    return bytes;
}

void ReadExactAt(HANDLE file, uint64_t offset, void* buffer, DWORD length) {
    MoveTo(file, offset);
    DWORD read = 0;
    if (!ReadFile(file, buffer, length, &read, nullptr)) {
        if (GetLastError() != ERROR_HANDLE_EOF) ThrowLastIoError();
        read = 0;
    }
    if (read != length) throw EInOutError(EInOutError::kReadBeyondEnd);
}

DWORD ReadUpTo(HANDLE file, void* buffer, DWORD length) {
    MoveTo(file, 0);
    DWORD read = 0;
    if (!ReadFile(file, buffer, length, &read, nullptr) && GetLastError() != ERROR_HANDLE_EOF) ThrowLastIoError();
    return read;
}

void WriteExactAt(HANDLE file, uint64_t offset, const void* buffer, DWORD length) {
    MoveTo(file, offset);
    DWORD written = 0;
    BeforeFileChange();
    if (!WriteFile(file, buffer, length, &written, nullptr)) ThrowLastIoError();
    if (written != length) throw EInOutError(EInOutError::kDiskFull);
}

void WriteWhole(HANDLE file, const void* bytes, size_t length) {
    if (length > 0) WriteExactAt(file, 0, bytes, static_cast<DWORD>(length));
    CutAfter(file, length);
    FlushFile(file);
}

void FlushFile(HANDLE file) {
    BeforeFileChange();
    if (!FlushFileBuffers(file)) ThrowLastIoError();
}

uint64_t FileSizeOf(HANDLE file) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) ThrowLastIoError();
    return static_cast<uint64_t>(size.QuadPart);
}

void CutAfter(HANDLE file, uint64_t length) {
    if (FileSizeOf(file) <= length) return;
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(length);
    BeforeFileChange();
    if (!SetFilePointerEx(file, end, nullptr, FILE_BEGIN) || !SetEndOfFile(file)) ThrowLastIoError();
}
