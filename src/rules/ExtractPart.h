#pragma once
#include <array>
#include <cstdint>
#include <string>

// Piece `index` (counted from 1) of `text` split at `delimiter`; empty when there is no such piece.
// A delimiter at the very end closes the last piece instead of opening an empty one.
std::string ExtractPart(const std::string& text, int index, char delimiter);

// The four address field texts a finished lookup gives, part 1 first: the pieces of the dotted
// result, or "0" in each when the lookup failed.
std::array<std::string, 4> AddressFieldsFromLookup(const std::string& dnsResult, uint16_t error);
