#include "NumericHost.h"

#include "ServerAddress.h"

std::optional<AddressBytes> NumericHostAddress(const std::string& hostName) {
    const size_t first = hostName.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const std::string_view name = std::string_view(hostName).substr(first, hostName.find_last_not_of(' ') + 1 - first);
    const std::optional<ServerAddress> address = SplitDotted(name);
    // Any run of digits, as the socket reads it: the value alone must fit.
    if (!address || !WrittenInDecimal(*address, name.size())) return std::nullopt;
    const std::optional<AddressBytes> bytes = ConvertAddress(*address);
    if (!bytes || *bytes == AddressBytes{255, 255, 255, 255}) return std::nullopt;
    return bytes;
}
