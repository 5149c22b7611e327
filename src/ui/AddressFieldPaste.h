#pragma once
#include <windows.h>

// A dotted address pasted into any of the form's four address fields fills all four
// (AddressPaste.h); any other paste goes into the field as usual.
void EnableAddressPaste(HWND form);
