#include "SavedPlayerId.h"

#include "IntegerRule.h"
#include "Messages.h"
#include "SpinRules.h"

std::optional<int32_t> SavedPlayerId(std::string_view text) {
    const std::optional<int32_t> value = TryStrToInt(text);
    if (!value || *value < kPlayerIdRange.min || *value > kPlayerIdRange.max) return std::nullopt;
    if (std::to_string(*value) != text) return std::nullopt;  // not as the launcher writes it
    return value;
}

std::string SavedPlayerIdRefusal(const std::string& text) {
    const std::string saved = text.empty() ? "is empty" : "is \"" + text + "\"";
    return std::string(Messages::kInvalidPlayerId) + "\nThe Player ID saved in config.ini " + saved +
           ", not a whole number from " + std::to_string(kPlayerIdRange.min) + " to " +
           std::to_string(kPlayerIdRange.max) + ". Set the player ID here and press Launch, which saves it.";
}
