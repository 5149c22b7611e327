#pragma once
#include <cstdint>
#include <string>

// The player ID in player.dat beside the client, as decimal text; "0" when there is no file.
// Raises EInOutError when the file cannot be opened or holds fewer than four bytes.
std::string ReadPlayerFile(const std::string& clientPath);

// Player ID 0 deletes player.dat (a failed deletion is no error); an ID above 0 leaves it holding
// exactly four bytes; a negative ID changes nothing. Raises EInOutError when the file cannot be
// created or written; a player.dat that this call made and could not write whole is removed.
void UpdatePlayerFile(const std::string& clientPath, int32_t playerId);
