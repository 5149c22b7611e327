#include "OpenDialog.h"

#include <shobjidl.h>

#include "rules/ClientPath.h"
#include "win32/ComPtr.h"
#include "win32/Ole32.h"
#include "win32/SystemLibrary.h"
#include "win32/Text.h"
#include "win32/WidePath.h"

namespace {

// Keeps typed and pasted names shorter than MAX_PATH: Wine's dialog crashes its program on a
// longer one, and Windows' own dialog takes no longer name either. It acts once the dialog
// shows its first folder, when its windows exist.
class NameLengthLimit final : public IFileDialogEvents {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (id == IID_IUnknown || id == IID_IFileDialogEvents) {
            *object = static_cast<IFileDialogEvents*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Lives on the stack for the whole Show: the dialog's references need no counting.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE OnFolderChange(IFileDialog* dialog) override {
        ComPtr<IOleWindow> window;
        HWND handle = nullptr;
        if (SUCCEEDED(dialog->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(window.put()))) &&
            SUCCEEDED(window->GetWindow(&handle))) {
            EnumChildWindows(handle, LimitEdit, 0);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnFileOk(IFileDialog*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnFolderChanging(IFileDialog*, IShellItem*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnSelectionChange(IFileDialog*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnShareViolation(IFileDialog*, IShellItem*, FDE_SHAREVIOLATION_RESPONSE*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE OnTypeChange(IFileDialog*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnOverwrite(IFileDialog*, IShellItem*, FDE_OVERWRITE_RESPONSE*) override {
        return E_NOTIMPL;
    }

private:
    static BOOL CALLBACK LimitEdit(HWND child, LPARAM) {
        wchar_t className[16]{};
        GetClassNameW(child, className, 16);
        if (lstrcmpiW(className, L"Edit") == 0) SendMessageW(child, EM_LIMITTEXT, MAX_PATH - 1, 0);
        return TRUE;
    }
};


}  // namespace

bool TOpenDialog::Execute(HWND owner) {
    // The dialog needs COM on this thread.
    const ComApartment apartment;
    if (!apartment.started()) CheckCom(apartment.result(), "COM for the file dialog");
    ComPtr<IFileOpenDialog> dialog;
    CheckCom(Ole32()->CreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog,
                           reinterpret_cast<void**>(dialog.put())),
          "the file dialog");
    const COMDLG_FILTERSPEC filter{L"Executable File", L"*.exe"};
    CheckCom(dialog->SetFileTypes(1, &filter), "the file dialog's filter");
    FILEOPENDIALOGOPTIONS options = 0;
    CheckCom(dialog->GetOptions(&options), "the file dialog's options");
    CheckCom(dialog->SetOptions(options | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST | FOS_FILEMUSTEXIST),
          "the file dialog's options");

    // Start from the file chosen last time: its folder, and its name in the name box.
    // The shell is loaded on the first Browse, not at start-up.
    using ItemFromPathFn = HRESULT(WINAPI*)(PCWSTR, IBindCtx*, REFIID, void**);
    static const auto itemFromPath =
        LibraryProc<ItemFromPathFn>(LoadSystemLibrary(L"shell32.dll"), "SHCreateItemFromParsingName");
    const std::string folder(DirectoryPart(FileName));
    ComPtr<IShellItem> folderItem;
    if (!folder.empty() && itemFromPath &&
        SUCCEEDED(itemFromPath(WidePath(folder).c_str(), nullptr, IID_IShellItem,
                               reinterpret_cast<void**>(folderItem.put())))) {
        dialog->SetFolder(folderItem.get());
    }
    dialog->SetFileName(Widen(FileName.substr(folder.size())).c_str());

    NameLengthLimit limit;
    DWORD cookie = 0;
    const bool advised = SUCCEEDED(dialog->Advise(&limit, &cookie));
    const HRESULT shown = dialog->Show(owner);
    if (advised) dialog->Unadvise(cookie);
    if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED)) return false;
    CheckCom(shown, "the file dialog");

    ComPtr<IShellItem> chosen;
    CheckCom(dialog->GetResult(chosen.put()), "the file dialog's choice");
    CoTaskText path;
    CheckCom(chosen->GetDisplayName(SIGDN_FILESYSPATH, path.put()), "the file dialog's choice");
    FileName = Narrow(WithoutLongForm(path.get()));
    return true;
}
