#include "FileIo.h"

#include "WidePath.h"
#include "rules/RunErrors.h"

namespace {

OVERLAPPED At(uint64_t offset) {
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return position;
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
    if (!CreateDirectoryW(WidePath(path).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) ThrowLastIoError();
}

bool RemoveFile(const std::string& path) { return DeleteFileW(WidePath(path).c_str()); }

void RemoveFileIfThere(const std::string& path) {
    if (!RemoveFile(path) && GetLastError() != ERROR_FILE_NOT_FOUND) ThrowLastIoError();
}

void ThrowLastIoError() { throw EInOutError(static_cast<int>(GetLastError())); }

Win32Handle OpenFile(const std::string& path, DWORD access, DWORD share, DWORD disposition) {
    Win32Handle file(CreateFileW(WidePath(path).c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) ThrowLastIoError();
    return file;
}

void ReadExactAt(HANDLE file, uint64_t offset, void* buffer, DWORD length) {
    OVERLAPPED position = At(offset);
    DWORD read = 0;
    if (!ReadFile(file, buffer, length, &read, &position)) {
        if (GetLastError() != ERROR_HANDLE_EOF) ThrowLastIoError();
        read = 0;
    }
    if (read != length) throw EInOutError(EInOutError::kReadBeyondEnd);
}

void WriteExactAt(HANDLE file, uint64_t offset, const void* buffer, DWORD length) {
    OVERLAPPED position = At(offset);
    DWORD written = 0;
    if (!WriteFile(file, buffer, length, &written, &position)) ThrowLastIoError();
    if (written != length) throw EInOutError(EInOutError::kDiskFull);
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
    if (!SetFilePointerEx(file, end, nullptr, FILE_BEGIN) || !SetEndOfFile(file)) ThrowLastIoError();
}
