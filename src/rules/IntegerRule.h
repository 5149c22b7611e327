#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The launcher's one integer rule, shared by the address fields, config.ini and the spin field:
// leading spaces, then either an optional sign and decimal digits within 32 bits, or one of the
// prefixes "$", "x", "X", "0x", "0X" and up to FFFFFFFF in hex taken as two's complement.
// Nothing may follow the digits. Returns nothing when the text does not convert.
std::optional<int32_t> TryStrToInt(std::string_view text);
