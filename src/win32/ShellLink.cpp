#include "ShellLink.h"

#include <shlobj.h>

#include "ComPtr.h"
#include "Ole32.h"
#include "SystemLibrary.h"
#include "Text.h"
#include "WidePath.h"

void SaveShellLink(const std::string& path, const ShellLink& link) {
    if (!Ole32()) CheckCom(E_NOINTERFACE, "COM for the shortcut");
    ComPtr<IShellLinkW> shortcut;
    CheckCom(Ole32()->CreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                     reinterpret_cast<void**>(shortcut.put())),
             "the shortcut");
    // The shell keeps no long-path form: a shortcut names its files as Explorer shows them.
    CheckCom(shortcut->SetPath(Widen(link.program).c_str()), "the shortcut's program");
    CheckCom(shortcut->SetArguments(Widen(link.arguments).c_str()), "the shortcut's arguments");
    CheckCom(shortcut->SetWorkingDirectory(Widen(link.folder).c_str()), "the shortcut's folder");
    CheckCom(shortcut->SetIconLocation(Widen(link.iconFile).c_str(), 0), "the shortcut's icon");
    CheckCom(shortcut->SetDescription(Widen(link.description).c_str()), "the shortcut's description");
    ComPtr<IPersistFile> file;
    CheckCom(shortcut->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.put())), "the shortcut's file");
    CheckCom(file->Save(WidePath(path).c_str(), TRUE), "the shortcut's file");
}

std::string DesktopFolder() {
    using KnownFolderPathFn = HRESULT(WINAPI*)(REFKNOWNFOLDERID, DWORD, HANDLE, PWSTR*);
    static const auto knownFolderPath =
        LibraryProc<KnownFolderPathFn>(LoadSystemLibrary(L"shell32.dll"), "SHGetKnownFolderPath");
    if (!knownFolderPath || !Ole32()) CheckCom(E_NOINTERFACE, "the desktop folder");
    CoTaskText folder;
    CheckCom(knownFolderPath(FOLDERID_Desktop, 0, nullptr, folder.put()), "the desktop folder");
    return Narrow(folder.get());
}
