// A stand-in for the system's accessibility property service, for where the real one keeps no
// names: Wine's IAccPropServices is a stub that answers E_NOTIMPL. The test registers this DLL as
// the service's COM server while it runs; the launcher then names its fields through it, and each
// SetHwndPropStr call is written to names.txt beside the launcher's exe as "HWND<tab>name".
#define INITGUID
#include <windows.h>
#include <oleacc.h>

#include <cstdio>

namespace {

// Passing nullptr names the exe of the process that loaded this DLL, not the DLL itself, so the
// record lands in that exe's folder. The caller closes the returned file, which is null when it
// could not be opened.
FILE* OpenRecord() {
    wchar_t exe[MAX_PATH * 4];
    DWORD length = GetModuleFileNameW(nullptr, exe, MAX_PATH * 4);
    while (length > 0 && exe[length - 1] != L'\\') --length;
    // The loop stopped just past the last backslash, so the file name overwrites the exe's:
    // C:\a\b.exe leaves length 5 and gives C:\a\names.txt.
    lstrcpyW(exe + length, L"names.txt");
    // Append mode keeps the lines of earlier calls, since the file is opened anew for each name.
    return _wfopen(exe, L"ab");
}

class RecordingService final : public IAccPropServices {
public:
    HRESULT WINAPI QueryInterface(REFIID iid, void** object) override {
        if (iid != IID_IUnknown && iid != IID_IAccPropServices) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        return S_OK;
    }
    // Constant counts mean that no Release reaches zero or frees anything, so QueryInterface can
    // hand out this object without counting the reference.
    ULONG WINAPI AddRef() override { return 2; }  // one static instance
    ULONG WINAPI Release() override { return 1; }

    HRESULT WINAPI SetHwndPropStr(HWND hwnd, DWORD, DWORD, MSAAPROPID property, LPCWSTR text) override {
        if (property != PROPID_ACC_NAME) return E_INVALIDARG;
        // A record that cannot be opened is skipped and the call still succeeds, so the caller
        // sees no difference. Closing after each line puts it on disk before the call returns.
        if (FILE* record = OpenRecord()) {
            std::fprintf(record, "%p\t%ls\n", static_cast<void*>(hwnd), text);
            std::fclose(record);
        }
        return S_OK;
    }
    // Clearing reports success but leaves names.txt alone, so names already recorded stay there.
    HRESULT WINAPI ClearHwndProps(HWND, DWORD, DWORD, const MSAAPROPID*, int) override { return S_OK; }

    // The interface's methods are pure virtual, so the ones that record nothing still need a body
    // here or the class could not be instantiated.
    HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHwndProp(HWND, DWORD, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override { return E_NOTIMPL; }
};

class Factory final : public IClassFactory {
public:
    HRESULT WINAPI QueryInterface(REFIID iid, void** object) override {
        if (iid != IID_IUnknown && iid != IID_IClassFactory) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return 2; }
    ULONG WINAPI Release() override { return 1; }
    HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        if (outer) return CLASS_E_NOAGGREGATION;
        // Each call yields the same service object; its QueryInterface sets the pointer to null
        // for an interface it does not have.
        return service_.QueryInterface(iid, object);
    }
    HRESULT WINAPI LockServer(BOOL) override { return S_OK; }

private:
    RecordingService service_;
};

Factory factory;

}  // namespace

// COM asks here for the class factory first, then gets the service through its CreateInstance.
extern "C" __declspec(dllexport) HRESULT WINAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    if (clsid != CLSID_AccPropServices) return CLASS_E_CLASSNOTAVAILABLE;
    return factory.QueryInterface(iid, object);
}

// S_FALSE keeps COM from unloading the DLL, whose static storage holds the objects that clients
// still point to.
extern "C" __declspec(dllexport) HRESULT WINAPI DllCanUnloadNow() { return S_FALSE; }
