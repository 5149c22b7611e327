#include "NumericHost.h"

std::optional<AddressBytes> NumericHostAddress(const std::string& hostName) {
    const size_t first = hostName.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const size_t end = hostName.find_last_not_of(' ') + 1;

    AddressBytes address{};
    size_t at = first;
    for (size_t part = 0; part < address.size(); ++part) {
        if (part > 0 && (at >= end || hostName[at++] != '.')) return std::nullopt;
        const size_t digitsStart = at;
        unsigned value = 0;
        for (; at < end && hostName[at] >= '0' && hostName[at] <= '9'; ++at) {
            value = value * 10 + static_cast<unsigned>(hostName[at] - '0');
            if (value > 255) return std::nullopt;  // also keeps a long run of digits from overflowing
        }
        if (at == digitsStart) return std::nullopt;
        address[part] = static_cast<uint8_t>(value);
    }
    if (at != end || address == AddressBytes{255, 255, 255, 255}) return std::nullopt;
    return address;
}

std::string DottedAddress(const AddressBytes& address) {
    std::string text = std::to_string(address[0]);
    for (size_t part = 1; part < address.size(); ++part) text.append(".").append(std::to_string(address[part]));
    return text;
}
