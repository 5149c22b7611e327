/*
 * Checks the rules of a number field whose text may hold anything while it is edited. Reading
 * gives the number as typed, even outside the range, and the range's minimum for text that does
 * not convert. The range is enforced at other moments: when a value is set, when the field is left
 * and when it is stepped. Typed characters are filtered one at a time, without regard to the
 * range.
 */
#include <gtest/gtest.h>

#include "rules/SpinRules.h"

namespace {

constexpr SpinRange kRange = kPlayerIdRange;

TEST(SpinRules, ReadsByTheIntegerRuleWithoutClamping) {
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {" 7", 7},
        {"+3", 3},
        {"$FF", 255},                // hexadecimal, as everywhere in the launcher
        {"16581375", 16581375},      // the maximum
        {"16581376", 16581376},      // above the maximum: read as typed
        {"-5", -5},                  // below the minimum: read as typed
        {"2147483647", 2147483647},
        {"", 0},                     // does not convert: the minimum
        {"-", 0},
        {"1.5", 0},
        {"7 ", 0},
        {"2147483648", 0},           // beyond 32 bits does not convert
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadSpinValue(c.text, kRange), c.value) << '"' << c.text << '"';
    }
}

TEST(SpinRules, TextThatDoesNotConvertReadsAsTheMinimumOfItsRange) {
    // kRange starts at 0, so its rows cannot tell the minimum from a fixed 0; a range starting at
    // 5 can.
    EXPECT_EQ(ReadSpinValue("abc", SpinRange{5, 10}), 5);
}

TEST(SpinRules, SettingClampsIntoTheRange) {
    const struct {
        // The value is 64 bits wide so that a large one reaches the clamp whole: 1 << 40 cut to 32
        // bits would be 0, not the maximum.
        int64_t value;
        int32_t clamped;
    } cases[] = {
        {0, 0},
        {1, 1},
        {16581375, 16581375},
        {16581376, 16581375},
        {2147483647, 16581375},
        {int64_t{1} << 40, 16581375},
        {-1, 0},
        {-2147483648LL, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClampSpinValue(c.value, kRange), c.clamped) << c.value;
    }
}

TEST(SpinRules, LeavingRewritesOnlyAValueOutsideTheRange) {
    const struct {
        const char* text;
        // No value means the text is left alone.
        std::optional<int32_t> rewrite;
    } cases[] = {
        {"16581376", 16581375},
        {"$FFFFFFFF", 0},       // -1
        {"-0", std::nullopt},   // inside the range: the text stays as typed
        {"007", std::nullopt},
        {"$10", std::nullopt},
        {"-", std::nullopt},    // does not convert: stays, and reads as 0
        {"", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpinValueOnExit(c.text, kRange), c.rewrite) << '"' << c.text << '"';
    }
}

TEST(SpinRules, StepsFromTheValueReadAndClamps) {
    // The step is added before the clamp: 20000000 - 1 is still above the range and gives
    // 16581375, where clamping first would give 16581374. Likewise "-10" stepped up is -9 and
    // gives 0, not 1.
    const struct {
        const char* text;
        int delta;
        int32_t value;
    } cases[] = {
        {"5", 1, 6},
        {"5", -1, 4},
        {"0", -1, 0},
        {"16581375", 1, 16581375},
        {"16581374", 1, 16581375},
        {"20000000", -1, 16581375},   // far above: the step lands at the maximum
        {"2147483647", 1, 16581375},  // no 32-bit wrap-around
        {"-10", 1, 0},
        {"", 1, 1},                   // no value reads as 0
        {"x", -1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SteppedSpinValue(c.text, c.delta, kRange), c.value) << '"' << c.text << "\" by " << c.delta;
    }
}

TEST(SpinRules, AcceptsDigitsSignsTheSeparatorAndControlCharacters) {
    // Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z arrive as the characters 0x03, 0x16, 0x18 and 0x1A, so a
    // filter that refused them would block these keys.
    for (char32_t c : {U'0', U'5', U'9', U'+', U'-', U'.', U'\b', U'\x03', U'\x16', U'\x18', U'\x1A', U'\x1B'}) {
        EXPECT_TRUE(IsAcceptedSpinChar(c, U'.')) << "character " << static_cast<uint32_t>(c);
    }
}

TEST(SpinRules, RefusesEnterAndOtherPrintableCharacters) {
    // Enter is refused although it is a control character. "$" cannot be typed although
    // ReadSpinValue converts "$FF", and U+0660, a digit outside ASCII, does not count as one.
    for (char32_t c : {U'\r', U' ', U'a', U'Z', U'$', U'x', U',', U'/', U':', U'\u00E9', U'\u0660'}) {
        EXPECT_FALSE(IsAcceptedSpinChar(c, U'.')) << "character " << static_cast<uint32_t>(c);
    }
}

TEST(SpinRules, TheDecimalSeparatorFollowsTheLocale) {
    EXPECT_TRUE(IsAcceptedSpinChar(U',', U','));
    EXPECT_FALSE(IsAcceptedSpinChar(U'.', U','));
}

}  // namespace
