#pragma once
#include <cstdint>
#include <string>

#include "ServerAddress.h"

// The seven values the launcher persists in config.ini and the Launch command consumes, and whether
// the address came from the domain name.
struct LauncherSettings {
    std::string ClientPath;
    // AddressPart1 ... AddressPart4: the four address texts exactly as typed, part 1 first.
    ServerAddress Address;
    std::string DomainName;
    int32_t PlayerId = 0;
    // The address fields hold what Get IP address last found for the domain name, and neither was
    // changed since: a one click then looks the name up again. Kept in the launcher's own section
    // of config.ini; the seven values' sections stay as they are for any other reader.
    bool AddressFromDomainName = false;

    bool operator==(const LauncherSettings&) const = default;
};
