// The GUIDs of the property service are defined here, as oleacc.h asks, so that nothing links
// oleacc's import library: the service is reached through COM alone.
#include <initguid.h>

#include "AccessibleNames.h"

#include <oleacc.h>

#include <string>

#include "FieldNames.h"
#include "MessageBoxes.h"
#include "win32/Text.h"
#include "win32/WindowHooks.h"

TAccessibleNames::~TAccessibleNames() { Clear(); }

void TAccessibleNames::SetWhenAsked(HWND form) {
    form_ = form;
    for (const FieldName& field : Form1FieldNames()) SetWindowHook(GetDlgItem(form, field.id), SetOnRequest, this);
}

LRESULT TAccessibleNames::SetOnRequest(HWND field, UINT message, WPARAM wParam, LPARAM lParam, void* names) {
    if (message == WM_GETOBJECT) static_cast<TAccessibleNames*>(names)->OnAsked();
    return CallNextWindowHook(field, message, wParam, lParam);
}

void TAccessibleNames::OnAsked() {
    ReportingErrors(form_, [this] { Set(); });
}

void TAccessibleNames::Set() {
    // Once: the service itself may ask the window again while it sets the names.
    if (asked_) return;
    asked_ = true;
    apartment_ = std::make_unique<ComApartment>();
    if (!apartment_->started()) return;
    if (FAILED(Ole32()->CreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                       reinterpret_cast<void**>(services_.put()))))
        return;
    for (const FieldName& field : Form1FieldNames()) {
        HWND control = GetDlgItem(form_, field.id);
        std::wstring name = Widen(field.name);
        if (SUCCEEDED(services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                                PROPID_ACC_NAME, name.data()))) {
            named_.push_back(control);
        }
    }
}

void TAccessibleNames::Clear() {
    asked_ = true;  // a window on its way out is named no more
    MSAAPROPID name = PROPID_ACC_NAME;
    for (HWND control : named_) {
        services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
    }
    named_.clear();
}
