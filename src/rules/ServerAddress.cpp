#include "ServerAddress.h"

#include <algorithm>
#include <string>

#include "IntegerRule.h"

namespace {

std::optional<uint8_t> AddressPart(std::string_view text) {
    const std::optional<int32_t> value = TryStrToInt(text);
    if (!value || *value < 0 || *value > 255) return std::nullopt;
    return static_cast<uint8_t>(*value);
}

}  // namespace

std::optional<AddressBytes> ConvertAddress(const LauncherSettings& settings) {
    const std::string* texts[] = {&settings.AddressPart1, &settings.AddressPart2, &settings.AddressPart3,
                                  &settings.AddressPart4};
    AddressBytes address{};
    for (size_t i = 0; i < address.size(); ++i) {
        const std::optional<uint8_t> part = AddressPart(*texts[i]);
        if (!part) return std::nullopt;
        address[i] = *part;
    }
    return address;
}

std::optional<AddressBytes> AddressOfDottedText(std::string_view text) {
    AddressBytes address{};
    for (size_t i = 0; i < address.size(); ++i) {
        const size_t end = i + 1 < address.size() ? text.find('.') : text.size();
        if (end == std::string_view::npos) return std::nullopt;
        const std::optional<uint8_t> part = AddressPart(text.substr(0, end));
        if (!part) return std::nullopt;
        address[i] = *part;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return address;
}

bool IsServerAddress(const AddressBytes& address) {
    return address != AddressBytes{0, 0, 0, 0} && address != AddressBytes{255, 255, 255, 255};
}
