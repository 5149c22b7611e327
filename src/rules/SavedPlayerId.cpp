/*
 * Accepts a saved player ID only in the spelling the launcher writes, and words the refusal of
 * anything else. The text is converted and checked against the range first, then compared with the
 * number written out again.
 */
#include "SavedPlayerId.h"

#include "IntegerRule.h"
#include "Joined.h"
#include "Messages.h"
#include "SpinRules.h"

std::optional<int32_t> SavedPlayerId(std::string_view text) {
    const std::optional<int32_t> value = TryStrToInt(text);
    if (!value || *value < kPlayerIdRange.min || *value > kPlayerIdRange.max) return std::nullopt;
    // Should the integer rule read "007" as 7, the range check passes, but "7" is not "007".
    if (std::to_string(*value) != text) return std::nullopt;  // not as the launcher writes it
    return value;
}

std::string PlayerIdWords() {
    return Joined({"a whole number from ", std::to_string(kPlayerIdRange.min), " to ", std::to_string(kPlayerIdRange.max)});
}

std::string SavedPlayerIdRefusal(const std::string& text) {
    const bool empty = text.empty();
    return Joined({Messages::kInvalidPlayerId, "\nThe Player ID saved in config.ini ", empty ? "is empty" : "is \"",
                   text, empty ? "" : "\"", ", not ", PlayerIdWords(),
                   ". Set the player ID here and press Launch, which saves it."});
}
