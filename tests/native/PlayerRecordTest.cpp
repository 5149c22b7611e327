/*
 * Checks that EncodePlayerId and DecodePlayerId agree on four bytes with the least significant
 * first, running each row both ways: 1234 is 0x04D2, so its record is D2 04 00 00.
 */
#include <gtest/gtest.h>

#include "rules/PlayerRecord.h"

namespace {

TEST(PlayerRecord, LittleEndianFourBytes) {
    struct {
        uint32_t id;
        PlayerRecord bytes;
    } cases[] = {
        {1234, {0xD2, 0x04, 0x00, 0x00}},
        {16581375, {0xFF, 0x02, 0xFD, 0x00}},
        {12345, {0x39, 0x30, 0x00, 0x00}},
        {7, {0x07, 0x00, 0x00, 0x00}},
        {4294967295u, {0xFF, 0xFF, 0xFF, 0xFF}},
        {0x80000000u, {0x00, 0x00, 0x00, 0x80}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodePlayerId(c.id), c.bytes) << c.id;
        EXPECT_EQ(DecodePlayerId(c.bytes), c.id) << c.id;
    }
}

}  // namespace
