// Test helper: holds a file open with read sharing only, as another program would, until told
// to let go. Usage: file_holder <path> <ready event> <release event> read|write
#include <windows.h>

#include "win32/Win32Handle.h"

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    const DWORD access = lstrcmpA(argv[4], "write") == 0 ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
    Win32Handle file(CreateFileA(argv[1], access, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.valid()) return 1;
    Win32Handle ready(OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[2]));
    Win32Handle release(OpenEventA(SYNCHRONIZE, FALSE, argv[3]));
    if (!ready.valid() || !release.valid()) return 1;
    SetEvent(ready.get());
    WaitForSingleObject(release.get(), INFINITE);
    return 0;
}
