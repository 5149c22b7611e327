#pragma once
#include <optional>
#include <string_view>

#include "ServerAddress.h"

// Pasting into an address field, as the system's IP address control takes a paste: a whole
// dotted IPv4 address in decimal, blanks and line ends around it ignored, gives the four parts,
// one a field. Anything else (a partial address, a part above 255, other text) is no address, and
// the field takes the paste as an edit does.
std::optional<ServerAddress> AddressFromPaste(std::string_view text);
