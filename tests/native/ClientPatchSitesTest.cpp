/*
 * Pins the table of file offsets where the client holds its server address, and the patching of
 * the byte span that covers them. The address is written three times, one byte for each part.
 */
#include <gtest/gtest.h>

#include "rules/ClientPatchSites.h"

namespace {

TEST(ClientPatchSites, TwelveSitesInThreeGroupsOfFour) {
    const uint32_t expected[12] = {205316, 205320, 205324, 205328, 205340, 205344,
                                   205348, 205352, 205364, 205368, 205372, 205376};
    for (size_t i = 0; i < ClientPatchSites.size(); ++i) {
        EXPECT_EQ(ClientPatchSites[i].Offset, expected[i]) << "entry " << i + 1;
        // Parts count from 1 and start again every four entries: entry 5 (i = 4) is part 1, at
        // 205340.
        EXPECT_EQ(ClientPatchSites[i].AddressPart, static_cast<int>(i % 4) + 1) << "entry " << i + 1;
    }
    EXPECT_EQ(kPatchSpanOffset, 205316u);
    EXPECT_EQ(kPatchSpanOffset + kPatchSpanLength - 1, 205376u);
    // One more than the last patched offset, the smallest size at which that byte exists.
    EXPECT_EQ(kMinClientSize, 205377u);
}

TEST(ClientPatchSites, PatchChangesExactlyTheTwelveBytes) {
    PatchSpanBytes span;
    // The 61 bytes run from 0xA0 to 0xDC, all different and none equal to a patched value, so a
    // stray or missing write shows.
    for (size_t i = 0; i < span.size(); ++i) span[i] = static_cast<uint8_t>(0xA0 + i);
    const PatchSpanBytes before = span;

    PatchSpan(span, {10, 0, 0, 1});

    for (size_t i = 0; i < span.size(); ++i) {
        const uint32_t offset = kPatchSpanOffset + static_cast<uint32_t>(i);
        uint8_t want = before[i];
        if (offset == 205316 || offset == 205340 || offset == 205364) want = 0x0A;
        if (offset == 205328 || offset == 205352 || offset == 205376) want = 0x01;
        if (offset == 205320 || offset == 205324 || offset == 205344 || offset == 205348 || offset == 205368 ||
            offset == 205372)
            want = 0x00;
        EXPECT_EQ(span[i], want) << "offset " << offset;
    }
}

TEST(ClientPatchSites, PatchingTwiceGivesTheSameSpan) {
    PatchSpanBytes span{};
    span.fill(0x5C);
    PatchSpan(span, {192, 168, 1, 20});
    const PatchSpanBytes once = span;
    PatchSpan(span, {192, 168, 1, 20});
    EXPECT_EQ(span, once);
}

}  // namespace
