// The file layer's hook in the tests' build of the launcher: stops the launcher at the change to a
// file that kStopAtChangeVariable numbers, as abruptly as a kill: no handle is closed, no lock let
// go, nothing written out. The shipped launcher's hook does nothing.
#include <windows.h>

#include <cstdlib>

#include "StopAtChange.h"
#include "win32/FileChange.h"

namespace {

long StopAt() {
    char text[16];
    const DWORD length = GetEnvironmentVariableA(kStopAtChangeVariable, text, sizeof text);
    return length > 0 && length < sizeof text ? std::strtol(text, nullptr, 10) : 0;
}

}  // namespace

void BeforeFileChange() {
    static const long stopAt = StopAt();
    static long changes = 0;
    if (stopAt > 0 && ++changes == stopAt) TerminateProcess(GetCurrentProcess(), kStoppedAtChange);
}
