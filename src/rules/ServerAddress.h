#pragma once
#include <optional>
#include <string_view>

#include "ClientPatchSites.h"
#include "LauncherSettings.h"

// The one address rule: each of the four parts converts by the integer rule to a value from 0 to
// 255. A text that does not convert, or whose value lies outside that range, gives nothing: a byte
// is never silently cut to its low 8 bits.

// The address the four address texts of `settings` hold.
std::optional<AddressBytes> ConvertAddress(const LauncherSettings& settings);

// The address of dotted text, four parts joined by dots, each as an address field takes it:
// "192.168.1.10" (a shortcut's words, a remembered server, a lookup's result).
std::optional<AddressBytes> AddressOfDottedText(std::string_view text);

// True for an address a server can have: neither 0.0.0.0, no host at all, nor 255.255.255.255,
// every host at once. A name that points to either found no server.
bool IsServerAddress(const AddressBytes& address);
