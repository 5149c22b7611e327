#include "ServerAddress.h"

#include "IntegerRule.h"

std::optional<AddressBytes> ConvertAddress(const LauncherSettings& settings) {
    AddressBytes address{};
    const std::string* texts[] = {&settings.AddressPart1, &settings.AddressPart2, &settings.AddressPart3,
                                  &settings.AddressPart4};
    for (size_t i = 0; i < address.size(); ++i) {
        auto value = TryStrToInt(*texts[i]);
        if (!value || *value < 0 || *value > 255) return std::nullopt;
        address[i] = static_cast<uint8_t>(*value);
    }
    return address;
}
