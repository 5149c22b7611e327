#include "CommonControls.h"

#include <windows.h>
#include <commctrl.h>

#include "LastError.h"
#include "SystemLibrary.h"

void LoadCommonControls() {
    static bool loaded = false;
    if (loaded) return;
    // By name, so that the manifest's version 6 is the one loaded; the search is kept to the system
    // folder (RestrictDllSearchToSystemFolder).
    HMODULE module = LoadLibraryW(L"comctl32.dll");
    if (!module) ThrowLastError("LoadLibrary comctl32.dll");
    const auto init = LibraryProc<decltype(&::InitCommonControlsEx)>(module, "InitCommonControlsEx");
    if (!init) ThrowLastError("GetProcAddress InitCommonControlsEx");
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    init(&controls);
    loaded = true;
}
