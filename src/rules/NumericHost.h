#pragma once
#include <optional>
#include <string>

#include "ClientPatchSites.h"

// The address a host name already spells out: four decimal numbers of at most 255 joined by three
// dots, with spaces allowed before and after. 255.255.255.255 is no host, so it gives nothing.
std::optional<AddressBytes> NumericHostAddress(const std::string& hostName);
