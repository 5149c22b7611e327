#include <gtest/gtest.h>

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

}  // namespace
