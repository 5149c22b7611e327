#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ClientPatchSites.h"
#include "LauncherSettings.h"

// A server a Launch played on, as the launcher remembers it: the address it launched to, the
// domain name that address came from (empty when it was typed or edited by hand), and the player ID.
struct RememberedServer {
    AddressBytes address{};
    std::string domainName;
    int32_t playerId = 0;

    bool operator==(const RememberedServer&) const = default;
};

inline constexpr size_t kMaxRememberedServers = 10;

// True when both name one server: the same domain name (ASCII letter case aside), or, for servers
// known by no name, the same address. The player ID is what a launch to it last used.
bool SameServer(const RememberedServer& a, const RememberedServer& b);

// The list once a Launch to `server` has gone through: `server` first, no other entry of the same
// server, the rest in their order, at most kMaxRememberedServers.
std::vector<RememberedServer> RememberLaunch(std::vector<RememberedServer> servers, const RememberedServer& server);

// The list a save writes: the one config.ini holds now, read again under the launch lock (another
// launcher, or a shortcut, may have added to it since a window read it), without the servers the
// player removed in that window, with `launched` first as RememberLaunch puts it.
std::vector<RememberedServer> MergeServers(std::vector<RememberedServer> saved,
                                          const std::vector<RememberedServer>& removed, const RememberedServer& launched);

// `server`, known by its name, with the address the launcher last found for that name: the one its
// entry among `remembered` holds, where there is one. A shortcut's address is the one found when
// the shortcut was made.
RememberedServer WithLastAddressFound(RememberedServer server, const std::vector<RememberedServer>& remembered);

// One entry as config.ini keeps it: the address, the player ID and the name, separated by blanks,
// the name last since it may hold blanks itself ("192.168.1.10 1234 play.example.org").
std::string FormatRememberedServer(const RememberedServer& server);

// The entry config.ini holds; nothing for text that is not one as the launcher writes it.
std::optional<RememberedServer> ParseRememberedServer(std::string_view text);

// The entry as the window's list shows it: "play.example.org (192.168.1.10, player ID 1234)", or
// "192.168.1.10 (player ID 1234)" for a server known by no name.
std::string RememberedServerText(const RememberedServer& server);

// A domain name as the launcher remembers and shows it: without the blanks around it.
std::string TrimmedName(std::string_view name);

// The server a launch of `settings` to `address` plays on: known by its domain name where the
// address came from it.
RememberedServer ServerOf(const LauncherSettings& settings, const AddressBytes& address);

// `settings` with the server's address, domain name and player ID in place of their own.
LauncherSettings WithServer(LauncherSettings settings, const RememberedServer& server);
