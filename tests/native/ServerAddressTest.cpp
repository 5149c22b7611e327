/*
 * Checks the way from typed text to the four bytes of an address. Text arrives as four separate
 * fields or as one dotted string, which is split first; then each part is converted by the same
 * integer rule, and one bad part refuses the whole address. Splitting leaves the pieces as text,
 * and a lookup's result is split into fields in the same way.
 */
#include <gtest/gtest.h>

#include <optional>

#include "rules/ServerAddress.h"

namespace {

ServerAddress Address(const char* a, const char* b, const char* c, const char* d) { return {{a, b, c, d}}; }

TEST(ServerAddress, ConvertsEachPartByTheIntegerRule) {
    EXPECT_EQ(ConvertAddress(Address("10", "0", "0", "1")), (AddressBytes{10, 0, 0, 1}));
    // A leading space, a plus sign and "$" for hexadecimal all convert: $7F is 7 * 16 + 15 = 127.
    EXPECT_EQ(ConvertAddress(Address(" 7", "$7F", "+3", "255")), (AddressBytes{7, 127, 3, 255}));
    EXPECT_EQ(ConvertAddress(Address("x0", "-0", "0xFF", "000")), (AddressBytes{0, 0, 255, 0}));
}

TEST(ServerAddress, RefusesATextThatDoesNotConvertInAnyPart) {
    for (int bad = 0; bad < 4; ++bad) {
        // The array is built anew for each position, so exactly one part is bad at a time and the
        // other three cannot cause the refusal.
        const char* parts[] = {"1", "2", "3", "4"};
        for (const char* text : {"", "7 ", "1.5", "abc", "-$1"}) {
            parts[bad] = text;
            EXPECT_FALSE(ConvertAddress(Address(parts[0], parts[1], parts[2], parts[3])))
                << "part " << bad + 1 << " = \"" << text << '"';
        }
    }
}

TEST(ServerAddress, RefusesValuesOutsideAByteInsteadOfCuttingThem) {
    // These texts do convert to 32-bit integers, so it is the byte range that refuses them. Cut to
    // the low byte, 256 would pass as 0 and $FFFFFFFF as 255.
    for (const char* text : {"256", "300", "-1", "$100", "$FFFFFFFF", "-2147483648"}) {
        EXPECT_FALSE(ConvertAddress(Address("1", "2", "3", text))) << '"' << text << '"';
    }
}

// Dotted text, wherever it comes from, takes the same rule as the four fields: 255.255.255.255 and
// 0.0.0.0 are addresses like any other; only a lookup's result asks more of them.
TEST(ServerAddress, DottedTextTakesTheFieldsRule) {
    const struct {
        const char* text;
        std::optional<AddressBytes> address;
    } cases[] = {
        {"192.168.1.10", AddressBytes{192, 168, 1, 10}},
        {"255.255.255.255", AddressBytes{255, 255, 255, 255}},
        {"0.0.0.0", AddressBytes{0, 0, 0, 0}},
        {"$7F.0.0.1", AddressBytes{127, 0, 0, 1}},
        {"10.0.0", std::nullopt},
        {"10.0.0.1.5", std::nullopt},
        {"10.0.0.256", std::nullopt},
        {"10..0.1", std::nullopt},
        {"10.0.0.1 ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(AddressOfDottedText(c.text), c.address) << '"' << c.text << '"';

    EXPECT_TRUE(IsServerAddress({10, 0, 0, 1}));
    EXPECT_FALSE(IsServerAddress({0, 0, 0, 0})) << "a name parked by its owner points there";
    EXPECT_FALSE(IsServerAddress({255, 255, 255, 255}));
}

// Dotted text has one rule of splitting, the pieces ExtractPart cuts; an address is exactly four.
TEST(ServerAddress, DottedTextSplitsIntoItsFourPartsAsWritten) {
    EXPECT_EQ(PiecesOf("192.168.0.10"), Address("192", "168", "0", "10"));
    // PiecesOf takes fewer than four pieces and leaves the rest empty, where SplitDotted refuses.
    EXPECT_EQ(PiecesOf("1..3"), Address("1", "", "3", ""));
    EXPECT_EQ(PiecesOf(""), Address("", "", "", ""));
    EXPECT_EQ(SplitDotted(" 7.$7F.+3.0x10"), Address(" 7", "$7F", "+3", "0x10")) << "as typed, for the integer rule";
    // A dot at either end adds an empty piece, so "1.2.3.4." counts five.
    for (const char* text : {"1.2.3", "1.2.3.4.5", "1.2.3.4.", ".1.2.3.4", ""}) {
        EXPECT_EQ(SplitDotted(text), std::nullopt) << '"' << text << '"';
    }
    EXPECT_EQ(Dotted(Address("10", "0", "0", "1")), "10.0.0.1");
    EXPECT_EQ(AddressOf({255, 0, 7, 10}), Address("255", "0", "7", "10"));
}

TEST(ServerAddress, LookupFieldsAreTheResultsPiecesOrZeroWhereItFailed) {
    EXPECT_EQ(AddressFieldsFromLookup("192.168.0.10", 0), Address("192", "168", "0", "10"));
    // Any error code other than 0 discards the text, even a well-formed address.
    for (uint16_t error : {1, 11001, 11002, 65535}) {
        EXPECT_EQ(AddressFieldsFromLookup("192.168.0.10", error), Address("0", "0", "0", "0")) << "error " << error;
    }
    // A lookup that succeeded with no text gives empty fields, not zeros.
    EXPECT_EQ(AddressFieldsFromLookup("", 0), Address("", "", "", ""));
}

}  // namespace
