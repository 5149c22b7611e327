#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

// Pasting into an address field, as the system's IP address control takes a paste: a whole
// dotted IPv4 address, blanks and line ends around it ignored, gives the four parts, one a field.
// Anything else (a partial address, a part above 255, other text) is no address, and the field
// takes the paste as an edit does.
std::optional<std::array<std::string, 4>> AddressFromPaste(std::string_view text);
