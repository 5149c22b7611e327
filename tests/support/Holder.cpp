// Test helper: holds what another program would, until told to let go or ended: a file open for
// reading, or for writing as a running game holds its files, with read sharing only, or for
// reading with no sharing at all, as a backup tool may; or the launchers' launch lock, as a
// launcher holds it while it writes.
// Usage: holder <ready event> <release event> read|write|exclusive <path>
//        holder <ready event> <release event> lock
#include <windows.h>

#include <optional>

#include "win32/LaunchLock.h"
#include "win32/Win32Handle.h"

namespace {

Win32Handle OpenHeld(const char* mode, const char* path) {
    const DWORD access = lstrcmpA(mode, "write") == 0 ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
    const DWORD share = lstrcmpA(mode, "exclusive") == 0 ? 0 : FILE_SHARE_READ;
    return Win32Handle(CreateFileA(path, access, share, nullptr, OPEN_EXISTING, 0, nullptr));
}

}  // namespace

int main(int argc, char** argv) {
    const bool lock = argc == 4 && lstrcmpA(argv[3], "lock") == 0;
    if (!lock && argc != 5) return 2;
    std::optional<LaunchLock> launchLock;
    Win32Handle file;
    if (lock) {
        if (!launchLock.emplace(INFINITE).held()) return 1;
    } else if (!(file = OpenHeld(argv[3], argv[4])).valid()) {
        return 1;
    }
    Win32Handle ready(OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[1]));
    Win32Handle release(OpenEventA(SYNCHRONIZE, FALSE, argv[2]));
    if (!ready.valid() || !release.valid()) return 1;
    SetEvent(ready.get());
    WaitForSingleObject(release.get(), INFINITE);
    return 0;
}
