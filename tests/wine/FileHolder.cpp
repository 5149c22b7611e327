// Test helper: holds a file open with read sharing only, as another program would, until told
// to let go. Usage: file_holder <path> <ready event> <release event>
#include <windows.h>

#include "win32/Win32Handle.h"

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    Win32Handle file(CreateFileA(argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.valid()) return 1;
    Win32Handle ready(OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[2]));
    Win32Handle release(OpenEventA(SYNCHRONIZE, FALSE, argv[3]));
    if (!ready.valid() || !release.valid()) return 1;
    SetEvent(ready.get());
    WaitForSingleObject(release.get(), INFINITE);
    return 0;
}
