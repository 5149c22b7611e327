#include <gtest/gtest.h>

#include <string>

#include "ui/WidestNumber.h"

namespace {

// Every digit string as long as `largest` written out (shorter ones padded with zeros) whose
// value is at most `largest`: the widest of them, counted one by one.
int WidestByCounting(uint32_t largest, const DigitWidths& widths) {
    const size_t digits = std::to_string(largest).size();
    int widest = 0;
    for (uint32_t value = 0; value <= largest; ++value) {
        std::string text = std::to_string(value);
        for (size_t zeros = 0; zeros <= digits - text.size(); ++zeros) {
            widest = std::max(widest, DigitsWidth(std::string(zeros, '0') + text, widths));
        }
    }
    return widest;
}

const DigitWidths kFonts[] = {
    {6, 6, 6, 6, 6, 6, 6, 6, 6, 6},   // tabular figures, as most user-interface faces have
    {7, 4, 6, 6, 7, 6, 6, 6, 7, 6},   // proportional figures, a narrow 1
    {9, 5, 5, 5, 5, 5, 5, 5, 5, 5},   // a wide 0: leading zeros are the widest text
    {5, 5, 5, 5, 5, 5, 5, 5, 5, 9},   // a wide 9, which a limit such as 1999 keeps out of the first place
    {5, 9, 5, 5, 5, 5, 5, 5, 8, 5},
};

TEST(WidestNumber, IsAsWideAsTheWidestTextUpToTheLargestValue) {
    const uint32_t limits[] = {0, 1, 9, 10, 99, 100, 199, 255, 999, 1000, 1099, 1999, 2000, 4321, 16581};
    for (const DigitWidths& widths : kFonts) {
        for (uint32_t largest : limits) {
            const std::string widest = WidestNumber(largest, widths);
            EXPECT_EQ(widest.size(), std::to_string(largest).size()) << "up to " << largest;
            EXPECT_LE(std::stoull(widest), largest) << widest << " is more than " << largest;
            EXPECT_EQ(DigitsWidth(widest, widths), WidestByCounting(largest, widths))
                << widest << " is not the widest text up to " << largest;
        }
    }
}

TEST(WidestNumber, TakesTheWidestDigitsWhereTheFieldsLargestValueAllows) {
    const DigitWidths wideFour{5, 5, 5, 5, 8, 5, 5, 5, 5, 5};
    EXPECT_EQ(WidestNumber(999, wideFour), "444") << "any three digits";
    EXPECT_EQ(WidestNumber(16581375, wideFour), "14444444") << "the player ID's range";
    EXPECT_EQ(WidestNumber(4294967295u, wideFour), "4244444444") << "the largest 32-bit ID";
    EXPECT_EQ(WidestNumber(4294967295u, {5, 5, 5, 5, 5, 5, 5, 5, 5, 9}), "3999999999");
}

}  // namespace
