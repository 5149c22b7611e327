// Runs a program inside a desktop of the window station and returns its exit code: the test lanes
// start the window tests straight into the lane's desktop with it (cmake/wine-lane.sh). Without
// it, the window tests' program starts itself again inside the desktop, and a second start of
// that large program costs more than a start of this small one.
// Usage: in_desktop <desktop> <program> [arguments...]   (the rest of the command line as given)
#include <windows.h>

#include <cstdio>

namespace {

// The command line after its first word (quoted or not) and the blanks that follow it.
wchar_t* AfterWord(wchar_t* line) {
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"') ++line;
        if (*line) ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t') ++line;
    }
    while (*line == L' ' || *line == L'\t') ++line;
    return line;
}

}  // namespace

int main() {
    wchar_t* desktop = AfterWord(GetCommandLineW());
    wchar_t* command = AfterWord(desktop);
    if (!*desktop || !*command) {
        std::fputs("usage: in_desktop <desktop> <program> [arguments...]\n", stderr);
        return 2;
    }
    wchar_t* end = desktop;
    while (*end != L' ' && *end != L'\t') ++end;
    *end = L'\0';
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.lpDesktop = desktop;
    PROCESS_INFORMATION started{};
    // Its standard handles are this program's, which the test lane's relay reads.
    if (!CreateProcessW(nullptr, command, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started)) {
        std::fprintf(stderr, "in_desktop: cannot start %ls, error %lu\n", command, GetLastError());
        return 2;
    }
    CloseHandle(started.hThread);
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD code = 2;
    GetExitCodeProcess(started.hProcess, &code);
    CloseHandle(started.hProcess);
    return static_cast<int>(code);
}
