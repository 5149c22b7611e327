#include "CommonControls.h"

#include "LastError.h"
#include "SystemLibrary.h"

namespace {

CommonControlsApi api{};

}  // namespace

const CommonControlsApi& LoadCommonControls() {
    if (api.InitCommonControlsEx) return api;
    // By name, so that the manifest's version 6 is the one loaded; the search is kept to the system
    // folder (RestrictDllSearchToSystemFolder).
    HMODULE module = LoadLibraryW(L"comctl32.dll");
    if (!module) ThrowLastError("LoadLibrary comctl32.dll");
    CommonControlsApi loaded{};
    loaded.InitCommonControlsEx = LibraryProc<decltype(loaded.InitCommonControlsEx)>(module, "InitCommonControlsEx");
    loaded.SetWindowSubclass = LibraryProc<decltype(loaded.SetWindowSubclass)>(module, "SetWindowSubclass");
    loaded.DefSubclassProc = LibraryProc<decltype(loaded.DefSubclassProc)>(module, "DefSubclassProc");
    loaded.RemoveWindowSubclass = LibraryProc<decltype(loaded.RemoveWindowSubclass)>(module, "RemoveWindowSubclass");
    if (!loaded.InitCommonControlsEx || !loaded.SetWindowSubclass || !loaded.DefSubclassProc ||
        !loaded.RemoveWindowSubclass) {
        ThrowLastError("GetProcAddress comctl32.dll");
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    loaded.InitCommonControlsEx(&controls);
    api = loaded;
    return api;
}

const CommonControlsApi& CommonControls() { return api; }
