/*
 * Reads and fills the four address fields as one address. Parts and fields are paired by position,
 * so the order of kAddressFields decides which field shows which part.
 */
#include "AddressFields.h"

#include "ControlIds.h"
#include "Controls.h"

ServerAddress AddressInFields(HWND form) {
    ServerAddress address;
    for (size_t part = 0; part < address.parts.size(); ++part) {
        address.parts[part] = ControlText(GetDlgItem(form, kAddressFields[part]));
    }
    return address;
}

void ShowAddressInFields(HWND form, const ServerAddress& address) {
    for (size_t part = 0; part < address.parts.size(); ++part) {
        SetControlText(GetDlgItem(form, kAddressFields[part]), address.parts[part]);
    }
}
