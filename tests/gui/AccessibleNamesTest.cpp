// The fields' accessible names, as a screen reader asks for them: through the accessibility API
// where the system's property service keeps names. Wine's service is a stub (its SetHwndPropStr
// answers E_NOTIMPL and keeps nothing), so there the test registers a recording stand-in as the
// service's COM server for the launcher it starts (NameRecorder.cpp), and checks what the
// launcher set through it.
#include <initguid.h>

#include <oleacc.h>

#include <cstdio>
#include <sstream>

#include "LauncherTest.h"
#include "support/RegistryValue.h"
#include "ui/FieldNames.h"
#include "win32/ComPtr.h"
#include "win32/Ole32.h"
#include "win32/Text.h"

namespace {

constexpr const wchar_t* kServiceServerKey = L"Software\\Classes\\CLSID\\{b5f8350b-0548-48b1-a6ee-88bd00b4a5e7}\\InprocServer32";

// Whether this system's property service keeps names: tried on a window of the test's own.
bool PropertyServiceKeepsNames() {
    ComPtr<IAccPropServices> services;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(services.put()))))
        return false;
    HWND window = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    const HRESULT result = services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                                    PROPID_ACC_NAME, L"probe");
    DestroyWindow(window);
    return SUCCEEDED(result);
}

// The name a screen reader reads for a control: its client object's name.
std::string AccessibleName(HWND control) {
    ComPtr<IAccessible> accessible;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(accessible.put()))))
        return "(no accessible object)";
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string result = SUCCEEDED(accessible->get_accName(self, &name)) && name ? Narrow(name) : "(no name)";
    SysFreeString(name);
    return result;
}

// The recording stand-in registered as the property service's COM server while this lives; the
// system's own registration comes back after.
class RecordingService {
public:
    RecordingService()
        : server_(HKEY_LOCAL_MACHINE, kServiceServerKey, L"", REG_SZ,
                  RegistryValue::Text(Widen(BinDir() + "\\gui_name_recorder.dll"))) {}

private:
    RegistryValue server_;
};

// The name the launcher set for `control` through the stand-in, from its record.
std::string RecordedName(const std::string& record, HWND control) {
    char hwnd[32];
    std::snprintf(hwnd, sizeof hwnd, "%p", static_cast<void*>(control));
    std::istringstream lines(record);
    for (std::string line; std::getline(lines, line);) {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos && line.substr(0, tab) == hwnd) return line.substr(tab + 1);
    }
    return "(not set)";
}

class AccessibleNamesTest : public LauncherTest {
protected:
    ComApartment apartment_;
};

TEST_F(AccessibleNamesTest, EachFieldSaysWhatItIsThroughThePropertyService) {
    if (PropertyServiceKeepsNames()) {
        Launcher& launcher = Open();
        for (const FieldName& field : Form1FieldNames()) {
            HWND control = launcher.Control(field.id);
            WaitUntil([&] { return AccessibleName(control) == field.name; });
            EXPECT_EQ(AccessibleName(control), field.name) << "control " << field.id;
        }
        return;
    }
    const std::string exe = folder_.exe(), recordPath = exe.substr(0, exe.find_last_of('\\')) + "\\names.txt";
    const auto recorded = [&] { return Exists(recordPath) ? ReadText(recordPath) : ""; };
    {
        RecordingService recording;
        Launcher& launcher = Open();
        // The launcher names its fields when a screen reader first asks for one, before that
        // reader has its answer: the record is complete as soon as the first ask returns.
        AccessibleName(launcher.Control(Form1FieldNames().back().id));
    }
    const std::string record = recorded();
    // The names themselves are pinned by the rules' test (FieldNamesTest).
    for (const FieldName& field : Form1FieldNames()) {
        HWND control = launcher_->Control(field.id);
        EXPECT_EQ(RecordedName(record, control), field.name)
            << "control " << field.id << " (Wine's own name for it: \"" << AccessibleName(control) << "\")";
    }
}

}  // namespace
