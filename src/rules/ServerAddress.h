#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ClientPatchSites.h"

// The server's IPv4 address as the four address fields hold it: four texts, part 1 first, each as
// typed. One value wherever the address travels: the window's fields, the settings and config.ini,
// a remembered server, a shortcut's words, a paste, a lookup's result.
struct ServerAddress {
    std::array<std::string, 4> parts;

    bool operator==(const ServerAddress&) const = default;
};

// The one rule that splits dotted text: its first four pieces at the dots, as ExtractPart cuts them
// ("" for a piece that is not there).
ServerAddress PiecesOf(std::string_view dotted);

// Dotted text that is exactly four parts joined by three dots: its parts, else nothing.
std::optional<ServerAddress> SplitDotted(std::string_view dotted);

// The parts joined by dots.
std::string Dotted(const ServerAddress& address);

// The one rule that converts: each part by the integer rule to a value from 0 to 255. A part that
// does not convert, or whose value lies outside that range, gives nothing: a byte is never silently
// cut to its low 8 bits.
std::optional<AddressBytes> ConvertAddress(const ServerAddress& address);

// The address of dotted text by both rules: "192.168.1.10" (a shortcut's words, a remembered
// server, a lookup's result).
std::optional<AddressBytes> AddressOfDottedText(std::string_view dotted);

// True when every part is written in decimal digits alone, at most `digits` of them, as a paste
// or a numeric host name spells an address.
bool WrittenInDecimal(const ServerAddress& address, size_t digits);

// The address of `bytes` as the launcher writes it: "10", "0", "0", "1".
ServerAddress AddressOf(const AddressBytes& bytes);

// Standard dotted-decimal form, without leading zeros: 10.0.0.1.
std::string DottedAddress(const AddressBytes& bytes);

// True for an address a server can have: neither 0.0.0.0, no host at all, nor 255.255.255.255,
// every host at once. A name that points to either found no server.
bool IsServerAddress(const AddressBytes& address);

// The four address fields a finished lookup gives, part 1 first: the pieces of the dotted result,
// or "0" in each when the lookup failed.
ServerAddress AddressFieldsFromLookup(const std::string& dnsResult, uint16_t error);
