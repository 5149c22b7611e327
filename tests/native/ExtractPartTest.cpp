/*
 * Pins how a text is cut at a delimiter and one piece picked by its number. A number with no piece
 * gives an empty string, so callers cannot tell a missing piece from an empty one.
 */
#include <gtest/gtest.h>

#include "rules/ExtractPart.h"

namespace {

struct PartCase {
    const char* text;
    // Counts from 1; 0 and negative numbers give an empty piece.
    int index;
    const char* expected;
};

TEST(ExtractPart, GivesTheIndexedPieceOrEmpty) {
    const PartCase cases[] = {
        {"", 1, ""},        {"10.1.2.3", 5, ""},   {"a.b", 2, "b"},     {".1", 1, ""},
        {".1", 2, "1"},     {"10.1.2.3", 1, "10"}, {"10.1.2.3", 4, "3"}, {"abc", 1, "abc"},
        {"abc", 2, ""},     {"10.1.2.3", 0, ""},   {"10.1.2.3", -1, ""}, {"", 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtractPart(c.text, c.index, '.'), c.expected) << '"' << c.text << "\" index " << c.index;
}

// "1.2.3." has three pieces, so asking for the fourth gives the same empty answer as asking past
// the end.
TEST(ExtractPart, AFinalDelimiterOpensNoEmptyLastPiece) {
    EXPECT_EQ(ExtractPart("1.2.3.", 3, '.'), "3");
    EXPECT_EQ(ExtractPart("1.2.3.", 4, '.'), "");
    // Only one piece ends there: a second final delimiter still leaves an empty piece before it.
    EXPECT_EQ(ExtractPart("1.2..", 3, '.'), "");
    EXPECT_EQ(ExtractPart(".", 1, '.'), "");
}

// Each delimiter moves the count on: "..x" has two empty pieces, so "x" is piece 3.
TEST(ExtractPart, DelimitersInARowAndAtTheStartGiveEmptyPieces) {
    const PartCase cases[] = {{"1..3", 1, "1"}, {"1..3", 2, ""}, {"1..3", 3, "3"}, {"..x", 3, "x"}};
    for (const auto& c : cases)
        EXPECT_EQ(ExtractPart(c.text, c.index, '.'), c.expected) << '"' << c.text << "\" index " << c.index;
}

TEST(ExtractPart, SplitsAtTheGivenDelimiterOnly) {
    EXPECT_EQ(ExtractPart("a.b,c.d", 2, ','), "c.d");
    EXPECT_EQ(ExtractPart("a.b,c.d", 2, '.'), "b,c");
}

}  // namespace
