#pragma once
#include <array>
#include <cstdint>

// player.dat holds the player ID as an unsigned 32-bit integer, least significant byte first,
// with nothing around it. A reader uses the first four bytes.
using PlayerRecord = std::array<uint8_t, 4>;

PlayerRecord EncodePlayerId(uint32_t playerId);
uint32_t DecodePlayerId(const PlayerRecord& record);
