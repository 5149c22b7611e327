// The GUIDs of the property service are defined here, as oleacc.h asks, so that nothing links
// oleacc's import library: the service is reached through COM alone.
#include <initguid.h>

#include "AccessibleNames.h"

#include <oleacc.h>

#include <string>

#include "FieldNames.h"
#include "win32/Text.h"

TAccessibleNames::~TAccessibleNames() {
    Clear();
    if (services_) services_->Release();
}

void TAccessibleNames::Set(HWND form) {
    if (!apartment_) apartment_ = std::make_unique<ComApartment>();
    if (!apartment_->started()) return;
    if (!services_ && FAILED(Ole32()->CreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                                     IID_IAccPropServices, reinterpret_cast<void**>(&services_)))) {
        services_ = nullptr;
        return;
    }
    for (const FieldName& field : Form1FieldNames()) {
        HWND control = GetDlgItem(form, field.id);
        std::wstring name = Widen(field.name);
        if (SUCCEEDED(services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                                PROPID_ACC_NAME, name.data()))) {
            named_.push_back(control);
        }
    }
}

void TAccessibleNames::Clear() {
    MSAAPROPID name = PROPID_ACC_NAME;
    for (HWND control : named_) {
        services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
    }
    named_.clear();
}
