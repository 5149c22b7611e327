#pragma once
#include <string>
#include <variant>
#include <vector>

#include "RememberedServers.h"

// A server's one-click shortcut names its server after /launch: the address, the player ID and,
// where the address comes from it, the domain name, each a word of the command line:
// /launch 192.168.100.255 1234 play.example.org

// The words after /launch for `server`, quoted where a command line needs it.
std::string ServerArguments(const RememberedServer& server);

// The server those words name, taken as strictly as config.ini's values: an address of four parts
// by the integer rule, each 0 to 255; a player ID written as the launcher writes one, 0 to
// 16581375; a name as the domain field holds one (no line breaks or other control characters,
// no blanks around it). Otherwise the message that refuses them, naming the word.
std::variant<RememberedServer, std::string> ServerOfArguments(const std::vector<std::string>& words);
