/*
 * Checks the ordered list of fonts to try at a given DPI: the design's font first, then
 * substitutes that shrink step by step. The order matters, as earlier entries are the closer
 * match.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/FontTries.h"

namespace {

TEST(FontTries, StartWithTheDesignFontWhichMustScaleAboveNinetySixDpi) {
    const auto at96 = FontTries(96), at144 = FontTries(144), at192 = FontTries(192);
    EXPECT_EQ(std::string(at96.front().face), "MS Sans Serif");
    // The design height of 11 scales with the DPI: 11 * 144 / 96 = 16.5, rounded up to 17, and 22
    // at 192.
    EXPECT_EQ(at96.front().height, 11);
    EXPECT_FALSE(at96.front().mustScale) << "at 96 DPI the bitmap face is the design";
    EXPECT_EQ(at144.front().height, 17);
    EXPECT_TRUE(at144.front().mustScale);
    EXPECT_EQ(at192.front().height, 22);
    EXPECT_TRUE(at192.front().mustScale);
}

TEST(FontTries, ThenTryTheCommonFacesAtEachHeightDownToFourFifths) {
    const auto tries = FontTries(144);
    ASSERT_GT(tries.size(), 2u);
    EXPECT_EQ(std::string(tries[1].face), "Microsoft Sans Serif") << "the TrueType face of the same design first";
    EXPECT_EQ(tries[1].height, 17);
    int previousHeight = 17;
    for (size_t i = 1; i < tries.size(); ++i) {
        EXPECT_FALSE(tries[i].mustScale);
        EXPECT_LE(tries[i].height, previousHeight) << "try " << i << ": heights only go down";
        previousHeight = tries[i].height;
    }
    EXPECT_EQ(tries.back().height, 14) << "17 * 4 / 5 = 13.6: no smaller than 14";
    EXPECT_EQ(std::string(tries.back().face), "DejaVu Sans");
    // The first try is left out of the count; four faces at four heights make 16 more.
    EXPECT_EQ((tries.size() - 1) % 4, 0u) << "every face at each of the four heights 17 to 14";
}

}  // namespace
