// Runs the window tests inside a Wine virtual desktop.
//
// Why: the tests drive the launcher's window from this process. Under Xvfb without a window
// manager every window that closes takes about 2 s to go away; inside Wine's virtual desktop it
// takes milliseconds. A program can only find the windows of the desktop it runs in, so this exe
// must itself run inside the desktop. Started normally, it therefore starts itself again inside
// one, with `--inside-desktop=<file>`, and waits:
// - where QUILLMARSH_GUI_DESKTOP names a virtual desktop that is already up (the test lanes keep
//   one in each prefix), straight into that desktop, which saves starting one for every run; and
//   where it already runs in that desktop (the test lanes start it there), it runs its tests at once;
// - elsewhere as `explorer /desktop=NAME,1024x768 <self> ...`, in a desktop of its own, named
//   after its process.
// explorer ends with code 0 whatever its program returned (measured under Wine 8), so the inner
// run writes its exit code to <file> and the outer run returns it. Listing the tests needs no
// window and runs directly.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/TestFiles.h"
#include "win32/Win32Handle.h"

namespace {

constexpr const char* kInsideFlag = "--inside-desktop=";

// The command line after the program's own name, exactly as it was given.
std::string ArgumentsAsGiven() {
    const char* line = GetCommandLineA();
    if (*line == '"') {
        line = std::strchr(line + 1, '"');
        line = line ? line + 1 : "";
    } else {
        while (*line && *line != ' ' && *line != '\t') ++line;
    }
    return line;
}

std::string OwnPath() {
    char path[MAX_PATH * 4];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    return std::string(path, length);
}

// True when this program runs in the desktop of that name.
bool RunsInDesktop(const char* name) {
    char own[256] = "";
    DWORD needed = 0;
    return GetUserObjectInformationA(GetThreadDesktop(GetCurrentThreadId()), UOI_NAME, own, sizeof own, &needed) &&
           lstrcmpiA(own, name) == 0;
}

int RunInsideVirtualDesktop() {
    TempDir dir;
    const std::string resultFile = dir / "exit-code.txt";
    const std::string inside = "\"" + OwnPath() + "\" " + kInsideFlag + "\"" + resultFile + "\"" + ArgumentsAsGiven();
    const char* sharedDesktop = std::getenv("QUILLMARSH_GUI_DESKTOP");
    std::string desktop = sharedDesktop ? sharedDesktop : "";
    std::string command = inside;
    if (!sharedDesktop) {
        const std::string ownDesktop = "quillmarsh-gui-" + std::to_string(GetCurrentProcessId());
        command = "explorer.exe /desktop=" + ownDesktop + ",1024x768 " + inside;
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (sharedDesktop) startup.lpDesktop = desktop.data();
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info)) {
        std::fprintf(stderr, "cannot start the tests inside the virtual desktop, error %lu\n", GetLastError());
        return 1;
    }
    Win32Handle thread(info.hThread), inner(info.hProcess);
    WaitForSingleObject(inner.get(), INFINITE);
    if (!Exists(resultFile)) {
        std::fprintf(stderr, "the tests inside the virtual desktop ended without a result\n");
        return 1;
    }
    return std::stoi(ReadText(resultFile));
}

}  // namespace

int main(int argc, char** argv) {
    std::string resultFile;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind(kInsideFlag, 0) == 0) resultFile = argument.substr(std::strlen(kInsideFlag));
    }
    ::testing::InitGoogleTest(&argc, argv);
    const char* sharedDesktop = std::getenv("QUILLMARSH_GUI_DESKTOP");
    const bool inside = !resultFile.empty() || (sharedDesktop && RunsInDesktop(sharedDesktop));
    if (!inside && !::testing::GTEST_FLAG(list_tests)) return RunInsideVirtualDesktop();

    const int result = RUN_ALL_TESTS();
    if (!resultFile.empty()) WriteText(resultFile, std::to_string(result));
    return result;
}
