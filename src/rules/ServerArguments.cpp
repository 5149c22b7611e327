/*
 * Writes a server as the words that follow /launch and reads such words back, so both directions
 * must keep the same form: dotted address, player ID, then the domain name where there is one.
 * Reading checks the number of words, then each word in turn, and the first check that fails
 * decides the message returned in place of a server.
 */
#include "ServerArguments.h"

#include <algorithm>
#include <optional>

#include "CommandLine.h"
#include "Joined.h"
#include "Messages.h"
#include "SavedPlayerId.h"
#include "ServerAddress.h"

namespace {

bool FieldHolds(const std::string& name) {
    const bool controls = std::any_of(name.begin(), name.end(), [](char c) {
        // As a signed char, a byte of a non-ASCII UTF-8 letter would be negative and count as a
        // control character.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
    return !name.empty() && !controls && TrimmedName(name) == name;
}

}  // namespace

std::string ServerArguments(const RememberedServer& server) {
    // Without a name the blank goes too, leaving two words; a third, empty word would be refused
    // by ServerOfArguments.
    const std::string_view named = server.domainName.empty() ? "" : " ";
    return Joined({DottedAddress(server.address), " ", std::to_string(server.playerId), named,
                   server.domainName.empty() ? std::string() : QuotedWord(server.domainName)});
}

std::variant<RememberedServer, std::string> ServerOfArguments(const std::vector<std::string>& words) {
    if (words.size() < 2 || words.size() > 3) {
        return Joined({Messages::kInvalidShortcut,
                       "\nAfter /launch, a shortcut names the server IP address, the player ID and, where the address "
                       "is looked up, the server domain name: this one names ",
                       std::to_string(words.size()), words.size() == 1 ? " word." : " words."});
    }
    const std::optional<AddressBytes> address = AddressOfDottedText(words[0]);
    if (!address) {
        return Joined({Messages::kInvalidAddress, "\nThe shortcut names the server IP address \"", words[0],
                       "\", not four whole numbers from 0 to 255 joined by dots."});
    }
    const std::optional<int32_t> playerId = SavedPlayerId(words[1]);
    if (!playerId) {
        return Joined({Messages::kInvalidPlayerId, "\nThe shortcut names the player ID \"", words[1],
                       "\", not ", PlayerIdWords(), "."});
    }
    const std::string name = words.size() == 3 ? words[2] : "";
    // An empty name is refused only as a third word. With two words it means that the address was
    // given directly, with nothing to look up.
    if (words.size() == 3 && !FieldHolds(name)) {
        return Joined({Messages::kInvalidShortcut,
                       "\nThe shortcut names a server domain name that the launcher's field cannot hold: it is empty, "
                       "has blanks around it or holds a line break or another control character."});
    }
    return RememberedServer{*address, name, *playerId};
}
