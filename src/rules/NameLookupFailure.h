#pragma once
#include <cstdint>
#include <string>

// Why a lookup of a server's domain name found no address, in plain words, from its WinSock error
// code ("the name is not known").
std::string LookupFailureWords(uint16_t error);

// Why a lookup that found `address`, which no server can have (0.0.0.0, 255.255.255.255), found no
// server: a name parked by its owner points to 0.0.0.0.
std::string NoServerAddressWords(const std::string& address);

// Why a lookup that had no answer within `waitedMs` found nothing.
std::string LookupTimeoutWords(unsigned long waitedMs);

// The message of a one click refused because the lookup of the server's domain name `name` failed
// for `why`: nothing was launched, and what the player can do.
std::string NameLookupRefusal(const std::string& name, const std::string& why);
