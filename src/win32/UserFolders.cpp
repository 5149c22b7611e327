#include "UserFolders.h"

#include <shlobj.h>

#include "Ole32.h"
#include "SystemLibrary.h"
#include "Text.h"

std::string DesktopFolder() {
    using KnownFolderPathFn = HRESULT(WINAPI*)(REFKNOWNFOLDERID, DWORD, HANDLE, PWSTR*);
    static const auto knownFolderPath =
        LibraryProc<KnownFolderPathFn>(LoadSystemLibrary(L"shell32.dll"), "SHGetKnownFolderPath");
    if (!knownFolderPath || !Ole32()) CheckCom(E_NOINTERFACE, "the desktop folder");
    CoTaskText folder;
    CheckCom(knownFolderPath(FOLDERID_Desktop, 0, nullptr, folder.put()), "the desktop folder");
    return Narrow(folder.get());
}

std::string LocalAppDataFolder() {
    // Read from the environment, as every program of the session sees it, rather than from the
    // shell, which would load it for a launch that never shows a window.
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
    if (length == 0) return "";
    std::wstring folder(length, L'\0');
    folder.resize(GetEnvironmentVariableW(L"LOCALAPPDATA", folder.data(), length));
    return Narrow(folder);
}
