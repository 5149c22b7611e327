/*
 * Turns a player ID into four bytes and back by shifts, whatever the machine's own byte order.
 */
#include "PlayerRecord.h"

PlayerRecord EncodePlayerId(uint32_t playerId) {
    return {static_cast<uint8_t>(playerId), static_cast<uint8_t>(playerId >> 8), static_cast<uint8_t>(playerId >> 16),
            static_cast<uint8_t>(playerId >> 24)};
}

uint32_t DecodePlayerId(const PlayerRecord& record) {
    // The top byte is widened first: shifted as an int, 0x80 would run into the sign bit.
    return record[0] | record[1] << 8 | record[2] << 16 | static_cast<uint32_t>(record[3]) << 24;
}
