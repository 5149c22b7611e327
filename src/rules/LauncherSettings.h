#pragma once
#include <cstdint>
#include <string>

// The seven values the launcher persists in config.ini and the Launch command consumes.
struct LauncherSettings {
    std::string ClientPath;
    std::string AddressPart1;  // the four address texts exactly as typed, part 1 first
    std::string AddressPart2;
    std::string AddressPart3;
    std::string AddressPart4;
    std::string DomainName;
    int32_t PlayerId = 0;

    bool operator==(const LauncherSettings&) const = default;
};
