#include "AddressPaste.h"

#include "TextTrim.h"

std::optional<ServerAddress> AddressFromPaste(std::string_view text) {
    const std::optional<ServerAddress> address = SplitDotted(Trimmed(text, " \t\r\n"));
    // As many digits as a field holds.
    if (!address || !WrittenInDecimal(*address, 3) || !ConvertAddress(*address)) return std::nullopt;
    return address;
}
