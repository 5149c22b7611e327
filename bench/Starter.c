/* The floor of the one-click figure: the least a program must do for the launcher's one-click job
   without its own work. It starts the program named on its command line as the launcher starts
   the client (the path as the application name and, quoted, as the command line, a normal window,
   the current folder), waits as WinExec does until it is ready for input, and ends. Kernel32 and
   user32 only: no C run-time, nothing loaded that the job does not need. Built a second time with
   the C run-time and its start-up, as the launcher is, it shows what that run-time costs. */
#include <windows.h>

static wchar_t application[4096]; /* the benchmark's clients have short paths */
static wchar_t commandLine[4096 + 2];
static STARTUPINFOW startup;
static PROCESS_INFORMATION process;

static void StartAndWait(void) {
    const wchar_t* line = GetCommandLineW();
    /* The path follows the program's own name, quoted or not, and the blanks after it. */
    if (*line == L'"') {
        for (++line; *line && *line != L'"'; ++line) {
        }
        if (*line) ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t') ++line;
    }
    while (*line == L' ' || *line == L'\t') ++line;
    if (*line == L'"') ++line;
    int length = 0;
    for (; line[length] && line[length] != L'"' && length < 4095; ++length) application[length] = line[length];
    commandLine[0] = L'"';
    for (int i = 0; i < length; ++i) commandLine[i + 1] = application[i];
    commandLine[length + 1] = L'"';

    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    if (!CreateProcessW(application, commandLine, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process)) ExitProcess(1);
    WaitForInputIdle(process.hProcess, 30000);
    ExitProcess(0);
}

#ifdef WITH_C_RUNTIME
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR arguments, int show) {
    (void)instance, (void)previous, (void)arguments, (void)show;
    StartAndWait();
    return 0;
}
#else
/* The entry point itself: there is no run-time to call a main. */
void WinMainCRTStartup(void) { StartAndWait(); }
#endif
