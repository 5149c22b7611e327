// The file layer's hook in the tests' build of the launcher: stops the launcher at the change to a
// file that kStopAtChangeVariable numbers, as abruptly as a kill: no handle is closed, no lock let
// go, nothing written out; or copies, before every change, what a kill then would leave
// (kSnapshotsVariable). The shipped launcher's hook does nothing.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "StopAtChange.h"
#include "win32/FileChange.h"

namespace {

std::wstring Variable(const char* name) {
    std::wstring wide(name, name + std::char_traits<char>::length(name));
    std::wstring value(GetEnvironmentVariableW(wide.c_str(), nullptr, 0), L'\0');
    if (value.empty()) return {};
    value.resize(GetEnvironmentVariableW(wide.c_str(), value.data(), static_cast<DWORD>(value.size())));
    return value;
}

long StopAt() {
    const std::wstring text = Variable(kStopAtChangeVariable);
    return text.empty() ? 0 : std::wcstol(text.c_str(), nullptr, 10);
}

// The snapshots' folder, then the folders to copy.
std::vector<std::wstring> SnapshotFolders() {
    std::vector<std::wstring> folders;
    const std::wstring text = Variable(kSnapshotsVariable);
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(L'|', start), text.size());
        folders.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

[[noreturn]] void SnapshotFailed() { TerminateProcess(GetCurrentProcess(), kSnapshotFailed); std::abort(); }

// Copies a file another handle of this process may hold open for writing, as a kill would leave it.
void CopyAsItIs(const std::wstring& from, const std::wstring& to) {
    HANDLE source = CreateFileW(from.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (source == INVALID_HANDLE_VALUE) SnapshotFailed();
    HANDLE target = CreateFileW(to.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    if (target == INVALID_HANDLE_VALUE) SnapshotFailed();
    char buffer[64 * 1024];
    DWORD read = 0, written = 0;
    while (ReadFile(source, buffer, sizeof buffer, &read, nullptr) && read > 0) {
        if (!WriteFile(target, buffer, read, &written, nullptr) || written != read) SnapshotFailed();
    }
    CloseHandle(source);
    CloseHandle(target);
}

// The launcher's own exe, which no command changes.
std::wstring OwnExe() {
    wchar_t path[MAX_PATH * 4];
    return std::wstring(path, GetModuleFileNameW(nullptr, path, MAX_PATH * 4));
}

void Snapshot(long change) {
    static const std::vector<std::wstring> folders = SnapshotFolders();
    static const std::wstring exe = OwnExe();
    if (folders.empty()) return;
    const std::wstring snapshot = folders[0] + L"\\" + std::to_wstring(change);
    if (!CreateDirectoryW(snapshot.c_str(), nullptr)) SnapshotFailed();
    for (size_t i = 1; i < folders.size(); ++i) {
        WIN32_FIND_DATAW found;
        HANDLE find = FindFirstFileW((folders[i] + L"\\*").c_str(), &found);
        if (find == INVALID_HANDLE_VALUE) continue;  // no folder, nothing to copy
        const std::wstring copy = snapshot + L"\\" + std::to_wstring(i);
        if (!CreateDirectoryW(copy.c_str(), nullptr)) SnapshotFailed();
        do {
            const std::wstring path = folders[i] + L"\\" + found.cFileName;
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && _wcsicmp(path.c_str(), exe.c_str()) != 0) {
                CopyAsItIs(path, copy + L"\\" + found.cFileName);
            }
        } while (FindNextFileW(find, &found));
        FindClose(find);
    }
}

}  // namespace

void BeforeFileChange() {
    static const long stopAt = StopAt();
    static long changes = 0;
    ++changes;
    if (stopAt > 0 && changes == stopAt) TerminateProcess(GetCurrentProcess(), kStoppedAtChange);
    Snapshot(changes);
}
