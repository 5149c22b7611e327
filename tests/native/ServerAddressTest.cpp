#include <gtest/gtest.h>

#include <optional>

#include "rules/ServerAddress.h"

namespace {

LauncherSettings Address(const char* a, const char* b, const char* c, const char* d) {
    LauncherSettings s;
    s.AddressPart1 = a;
    s.AddressPart2 = b;
    s.AddressPart3 = c;
    s.AddressPart4 = d;
    return s;
}

TEST(ServerAddress, ConvertsEachPartByTheIntegerRule) {
    EXPECT_EQ(ConvertAddress(Address("10", "0", "0", "1")), (AddressBytes{10, 0, 0, 1}));
    EXPECT_EQ(ConvertAddress(Address(" 7", "$7F", "+3", "255")), (AddressBytes{7, 127, 3, 255}));
    EXPECT_EQ(ConvertAddress(Address("x0", "-0", "0xFF", "000")), (AddressBytes{0, 0, 255, 0}));
}

TEST(ServerAddress, RefusesATextThatDoesNotConvertInAnyPart) {
    for (int bad = 0; bad < 4; ++bad) {
        const char* parts[] = {"1", "2", "3", "4"};
        for (const char* text : {"", "7 ", "1.5", "abc", "-$1"}) {
            parts[bad] = text;
            EXPECT_FALSE(ConvertAddress(Address(parts[0], parts[1], parts[2], parts[3])))
                << "part " << bad + 1 << " = \"" << text << '"';
        }
    }
}

TEST(ServerAddress, RefusesValuesOutsideAByteInsteadOfCuttingThem) {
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

}  // namespace
