#include "PathForms.h"

#include "Text.h"
#include "WidePath.h"
#include "Win32Handle.h"

std::string CanonicalPath(HANDLE file) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) return "";
        if (length < path.size()) {
            path.resize(length);
            return Narrow(WithoutLongForm(path));
        }
        path.resize(length);  // the length it needs, its terminator included
    }
}

std::string CanonicalPathOf(const std::string& path) {
    // No access asked: only the name is wanted, from a file anybody may hold. Folders need the flag.
    const Win32Handle file(CreateFileW(WidePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return file.valid() ? CanonicalPath(file.get()) : "";
}

bool SameFile(const std::string& a, const std::string& b) {
    const std::string canonical = CanonicalPathOf(a);
    return !canonical.empty() && canonical == CanonicalPathOf(b);
}

std::string ShortPathOf(const std::string& path) { return Narrow(WithoutLongForm(ShortForm(WidePath(path)))); }
