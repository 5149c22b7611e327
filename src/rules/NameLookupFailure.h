#pragma once
#include <cstdint>
#include <string>

// Why a lookup of a server's domain name found no address, in plain words, from its WinSock error
// code ("the name is not known").
std::string LookupFailureWords(uint16_t error);

// Why a lookup that had no answer within `waitedMs` found nothing.
std::string LookupTimeoutWords(unsigned long waitedMs);

// The message of a one click refused because the lookup of the server's domain name `name` failed
// for `why`: nothing was launched, and what the player can do.
std::string NameLookupRefusal(const std::string& name, const std::string& why);
