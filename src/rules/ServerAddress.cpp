/*
 * Carries a server address between its forms: dotted text, four typed parts and four bytes.
 * Splitting and converting are separate steps, so parts can be held that are no valid numbers yet;
 * the range is checked only when they become bytes. AddressOfDottedText runs both steps and gives
 * nothing if either fails.
 */
#include "ServerAddress.h"

#include <algorithm>

#include "ExtractPart.h"
#include "IntegerRule.h"
#include "Joined.h"

ServerAddress PiecesOf(std::string_view dotted) {
    const std::string text(dotted);
    ServerAddress address;
    for (int k = 1; k <= 4; ++k) address.parts[static_cast<size_t>(k - 1)] = ExtractPart(text, k, '.');
    return address;
}

std::optional<ServerAddress> SplitDotted(std::string_view dotted) {
    ServerAddress address = PiecesOf(dotted);
    // Four parts and nothing else: not three, not five, no dot at the end.
    if (Dotted(address) != dotted) return std::nullopt;
    return address;
}

std::string Dotted(const ServerAddress& address) {
    const auto& p = address.parts;
    return Joined({p[0], ".", p[1], ".", p[2], ".", p[3]});
}

std::optional<AddressBytes> ConvertAddress(const ServerAddress& address) {
    AddressBytes bytes{};
    for (size_t i = 0; i < bytes.size(); ++i) {
        const std::optional<int32_t> value = TryStrToInt(address.parts[i]);
        // Checked before the cast, which would turn 256 into 0.
        if (!value || *value < 0 || *value > 255) return std::nullopt;
        bytes[i] = static_cast<uint8_t>(*value);
    }
    return bytes;
}

std::optional<AddressBytes> AddressOfDottedText(std::string_view dotted) {
    const std::optional<ServerAddress> address = SplitDotted(dotted);
    return address ? ConvertAddress(*address) : std::nullopt;
}

bool WrittenInDecimal(const ServerAddress& address, size_t digits) {
    return std::all_of(address.parts.begin(), address.parts.end(), [&](const std::string& part) {
        // The test for an empty part is needed because all_of is true of no characters.
        return !part.empty() && part.size() <= digits &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    });
}

ServerAddress AddressOf(const AddressBytes& bytes) {
    ServerAddress address;
    for (size_t i = 0; i < bytes.size(); ++i) address.parts[i] = std::to_string(bytes[i]);
    return address;
}

std::string DottedAddress(const AddressBytes& bytes) { return Dotted(AddressOf(bytes)); }

bool IsServerAddress(const AddressBytes& address) {
    return address != AddressBytes{0, 0, 0, 0} && address != AddressBytes{255, 255, 255, 255};
}

ServerAddress AddressFieldsFromLookup(const std::string& dnsResult, uint16_t error) {
    if (error != 0) return {{"0", "0", "0", "0"}};
    return PiecesOf(dnsResult);
}
