#pragma once
#include <windows.h>

#include "rules/ServerAddress.h"

// The window's four address fields, as the one address they hold.
ServerAddress AddressInFields(HWND form);
void ShowAddressInFields(HWND form, const ServerAddress& address);
