/*
 * Keeps the list of servers launched to, newest first, and turns an entry into a config.ini line
 * and back, into the window's text, and into settings and back. SameServer alone decides which
 * entries are one server, for replacing, removing and address lookup alike, so a change to it
 * reaches all three. Nothing is held between calls: each function works on its arguments and
 * returns a new value.
 */
#include "RememberedServers.h"

#include <algorithm>

#include "AsciiCase.h"
#include "Joined.h"
#include "SavedPlayerId.h"
#include "ServerAddress.h"
#include "TextTrim.h"

namespace {

// The text up to the next blank, taken off the front of `text`.
std::string_view TakeWord(std::string_view& text) {
    // Without a blank, find gives npos and min makes it the length: the word is all that is left,
    // and the rest ends up empty.
    const size_t end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, end);
    // Just one blank goes with the word. A second one stays in the rest, where it makes the next
    // word empty or begins the name.
    text.remove_prefix(std::min(end + 1, text.size()));
    return word;
}

}  // namespace

bool SameServer(const RememberedServer& a, const RememberedServer& b) {
    // A named server and an unnamed one stay two entries, even at the same address.
    if (a.domainName.empty() != b.domainName.empty()) return false;
    return a.domainName.empty() ? a.address == b.address : SameIgnoringAsciiCase(a.domainName, b.domainName);
}

std::vector<RememberedServer> RememberLaunch(std::vector<RememberedServer> servers, const RememberedServer& server) {
    // Erasing first moves a known server to the front with its new player ID: ten entries with one
    // match stay ten, while ten without a match become eleven and lose the last.
    std::erase_if(servers, [&](const RememberedServer& entry) { return SameServer(entry, server); });
    servers.insert(servers.begin(), server);
    if (servers.size() > kMaxRememberedServers) servers.resize(kMaxRememberedServers);
    return servers;
}

std::vector<RememberedServer> MergeServers(std::vector<RememberedServer> saved,
                                          const std::vector<RememberedServer>& removed, const RememberedServer& launched) {
    // Removed servers go before the launch is added, so a server both removed and launched to is
    // still in the list.
    std::erase_if(saved, [&](const RememberedServer& entry) {
        return std::any_of(removed.begin(), removed.end(), [&](const RememberedServer& gone) { return SameServer(entry, gone); });
    });
    return RememberLaunch(std::move(saved), launched);
}

RememberedServer WithLastAddressFound(RememberedServer server, const std::vector<RememberedServer>& remembered) {
    const auto entry = std::find_if(remembered.begin(), remembered.end(),
                                    [&](const RememberedServer& known) { return SameServer(known, server); });
    // A server without a name keeps its address, which is all that identifies it.
    if (!server.domainName.empty() && entry != remembered.end()) server.address = entry->address;
    return server;
}

std::string FormatRememberedServer(const RememberedServer& server) {
    return Joined({DottedAddress(server.address), " ", std::to_string(server.playerId),
                   server.domainName.empty() ? "" : " ", server.domainName});
}

std::optional<RememberedServer> ParseRememberedServer(std::string_view text) {
    std::string_view rest = text;
    const std::optional<AddressBytes> address = AddressOfDottedText(TakeWord(rest));
    const std::optional<int32_t> playerId = SavedPlayerId(TakeWord(rest));
    if (!address || !playerId) return std::nullopt;
    const RememberedServer server{*address, std::string(rest), *playerId};
    // Only as the launcher writes one: no other spelling of the address, no blanks around the name.
    if (FormatRememberedServer(server) != text || TrimmedName(server.domainName) != server.domainName) return std::nullopt;
    return server;
}

std::string RememberedServerText(const RememberedServer& server) {
    const std::string address = DottedAddress(server.address);
    const bool named = !server.domainName.empty();
    return Joined({named ? std::string_view(server.domainName) : std::string_view(address), " (",
                   named ? std::string_view(address) : std::string_view(), named ? ", " : "", "player ID ",
                   std::to_string(server.playerId), ")"});
}

RememberedServer ServerOf(const LauncherSettings& settings, const AddressBytes& address) {
    // A name still in the settings is dropped when the address did not come from it.
    return {address, settings.AddressFromDomainName ? TrimmedName(settings.DomainName) : "", settings.PlayerId};
}

LauncherSettings WithServer(LauncherSettings settings, const RememberedServer& server) {
    settings.Address = AddressOf(server.address);
    settings.DomainName = server.domainName;
    // The flag follows the name, so that ServerOf on these settings knows the server by its name
    // again.
    settings.AddressFromDomainName = !server.domainName.empty();
    settings.PlayerId = server.playerId;
    return settings;
}

std::string TrimmedName(std::string_view name) { return std::string(Trimmed(name)); }
