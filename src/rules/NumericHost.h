#pragma once
#include <optional>
#include <string>

#include "ClientPatchSites.h"

// The address a host name already spells out: four decimal numbers of at most 255 joined by three
// dots, with spaces allowed before and after. 255.255.255.255 is no host, so it gives nothing.
std::optional<AddressBytes> NumericHostAddress(const std::string& hostName);

// Standard dotted-decimal form, without leading zeros: 10.0.0.1.
std::string DottedAddress(const AddressBytes& address);
