#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/PlayerFileChange.h"

// The player ID in player.dat beside the client, as decimal text; "0" when there is no file.
// Raises EInOutError when the file cannot be opened or holds fewer than four bytes.
std::string ReadPlayerFile(const std::string& clientPath);

// An ID above 0 leaves player.dat holding exactly four bytes; player ID 0 deletes it, for a launch
// from the window alone (PlayerFileChangeFor); a negative ID changes nothing. Raises EInOutError
// when the file cannot be deleted, created or written; a player.dat that this call made and could
// not write whole is removed.
void UpdatePlayerFile(const std::string& clientPath, int32_t playerId, LaunchedFrom from = LaunchedFrom::Window);

// player.dat's bytes as they are now; nothing when there is none. Raises EInOutError when it is
// there but cannot be read.
std::optional<std::vector<uint8_t>> ReadPlayerFileBytes(const std::string& clientPath);

// Puts player.dat back as it was: `bytes`, written over in place, or no file for nothing. Does
// nothing when it already is so. Raises EInOutError when it cannot be written or removed.
void PutPlayerFileBack(const std::string& clientPath, const std::optional<std::vector<uint8_t>>& bytes);
