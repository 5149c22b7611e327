/*
 * Checks which host names are read directly as an IPv4 address and which get no value, so that
 * they go on to name resolution. It also checks the way back from four bytes to dotted text.
 */
#include <gtest/gtest.h>

#include "rules/NumericHost.h"
#include "rules/ServerAddress.h"

namespace {

// Spaces around the address are ignored. Leading zeros do not mean octal: 010 is 10, not 8.
TEST(NumericHostAddress, ReadsFourDecimalNumbersOfAtMost255) {
    const struct {
        const char* name;
        AddressBytes address;
    } cases[] = {
        {"127.0.0.1", {127, 0, 0, 1}},          {"0.0.0.0", {0, 0, 0, 0}},
        {"255.255.255.254", {255, 255, 255, 254}}, {"  10.1.2.3  ", {10, 1, 2, 3}},
        {"010.001.0002.3", {10, 1, 2, 3}},      {"192.168.000.010", {192, 168, 0, 10}},
    };
    for (const auto& c : cases) EXPECT_EQ(NumericHostAddress(c.name), c.address) << '"' << c.name << '"';
}

TEST(NumericHostAddress, LeavesEveryOtherNameToTheResolver) {
    for (const char* name : {"", "   ", "localhost", "255.255.255.255", " 255.255.255.255 ", "256.0.0.1",
                             "1.2.3", "1.2.3.4.5", "1.2.3.", ".1.2.3", "1..2.3", "1.2.3.4x", "1.2. 3.4",
                             "1.2.3.-4", "+1.2.3.4", "0x7f.0.0.1", "\t1.2.3.4", "1.2.3.4\t",
                             "99999999999999999999.0.0.1", "a.b.c.d"})
        EXPECT_FALSE(NumericHostAddress(name)) << '"' << name << '"';
}

TEST(DottedAddress, WritesStandardDottedDecimal) {
    EXPECT_EQ(DottedAddress({10, 0, 0, 1}), "10.0.0.1");
    EXPECT_EQ(DottedAddress({255, 255, 255, 0}), "255.255.255.0");
}

}  // namespace
