// Keeps Wine's desktop of its prefix up for a test lane's session, with no window of its own: a
// program that uses the desktop (a console program does not) keeps it from closing, which Wine
// does about a second after its last one ends. Started before any test, it is the program that
// starts the desktop's process, whose output then goes where its own goes (nowhere), not where a
// test's program's goes. Creates the file its argument names once the desktop is up, then waits
// until it is ended.
// Usage: desktop_keeper <file to create once the desktop is up>
#include <windows.h>
#include <shellapi.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count != 2 || !GetDesktopWindow()) return 1;
    const HANDLE ready = CreateFileW(arguments[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (ready == INVALID_HANDLE_VALUE) return 1;
    CloseHandle(ready);
    LocalFree(arguments);
    Sleep(INFINITE);
    return 0;
}
