/*
 * Writes and reads shell shortcuts through COM. Both functions make a fresh ShortcutObject, whose
 * two interfaces belong to one COM object: properties pass through one, the disk file through the
 * other. Saving therefore sets the properties before the file is written, and loading reads the
 * file before asking for them. A failing call raises at once and leaves the remaining steps
 * undone.
 */
#include "ShellLink.h"

#include <shlobj.h>

#include "ComPtr.h"
#include "FileChange.h"
#include "Ole32.h"
#include "Text.h"
#include "WidePath.h"

namespace {

// A shell shortcut object, and its file. Raises std::system_error.
struct ShortcutObject {
    ShortcutObject() {
        // Checked first, because the next statement calls through the pointer Ole32() returns.
        if (!Ole32()) CheckCom(E_NOINTERFACE, "COM for the shortcut");
        CheckCom(Ole32()->CreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                         reinterpret_cast<void**>(link.put())),
                 "the shortcut");
        CheckCom(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.put())), "the shortcut's file");
    }
    ComPtr<IShellLinkW> link;
    ComPtr<IPersistFile> file;
};

}  // namespace

void SaveShellLink(const std::string& path, const ShellLink& link) {
    const ShortcutObject object;
    IShellLinkW* shortcut = object.link.get();
    // The shell keeps no long-path form: a shortcut names its files as Explorer shows them.
    CheckCom(shortcut->SetPath(Widen(link.program).c_str()), "the shortcut's program");
    CheckCom(shortcut->SetArguments(Widen(link.arguments).c_str()), "the shortcut's arguments");
    CheckCom(shortcut->SetWorkingDirectory(Widen(link.folder).c_str()), "the shortcut's folder");
    CheckCom(shortcut->SetIconLocation(Widen(link.iconFile).c_str(), 0), "the shortcut's icon");
    CheckCom(shortcut->SetDescription(Widen(link.description).c_str()), "the shortcut's description");
    // Reached only once the shell has accepted every property, so a refused one leaves the file at
    // the path untouched.
    BeforeFileChange();
    CheckCom(object.file->Save(WidePath(path).c_str(), TRUE), "the shortcut's file");
}

ShellLink LoadShellLink(const std::string& path) {
    const ShortcutObject object;
    IShellLinkW* shortcut = object.link.get();
    CheckCom(object.file->Load(WidePath(path).c_str(), STGM_READ), "the shortcut's file");
    // Room for the longest text a shortcut keeps, its description (INFOTIPSIZE characters).
    std::wstring text(1024, L'\0');
    // The call passed as `result` has already filled `text` when this body runs. The copy ends at
    // the first null, so the tail of a longer earlier value is dropped.
    const auto read = [&](HRESULT result, const char* what) {
        CheckCom(result, what);
        return Narrow(text.c_str());
    };
    const int size = static_cast<int>(text.size());
    ShellLink link;
    // The raw path keeps environment variables such as %windir% unexpanded.
    link.program = read(shortcut->GetPath(text.data(), size, nullptr, SLGP_RAWPATH), "the shortcut's program");
    link.arguments = read(shortcut->GetArguments(text.data(), size), "the shortcut's arguments");
    link.folder = read(shortcut->GetWorkingDirectory(text.data(), size), "the shortcut's folder");
    int icon = 0;
    link.iconFile = read(shortcut->GetIconLocation(text.data(), size, &icon), "the shortcut's icon");
    link.description = read(shortcut->GetDescription(text.data(), size), "the shortcut's description");
    return link;
}
