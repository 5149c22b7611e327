/*
 * Checks that pasted text is taken as an address only when the whole of it is four dotted numbers
 * from 0 to 255. One table pins the accepted forms with their exact parts, the other the refused
 * ones.
 */
#include <gtest/gtest.h>

#include "rules/AddressPaste.h"

namespace {

using Parts = std::array<std::string, 4>;

TEST(AddressPaste, AWholeDottedAddressGivesItsFourParts) {
    const struct {
        const char* pasted;
        Parts parts;
    } cases[] = {
        {"192.168.1.10", {"192", "168", "1", "10"}},
        {"0.0.0.0", {"0", "0", "0", "0"}},
        {"255.255.255.255", {"255", "255", "255", "255"}},
        {"  10.0.0.1 \r\n", {"10", "0", "0", "1"}},  // copied with blanks and a line end
        {"\t127.0.0.1", {"127", "0", "0", "1"}},
        {"010.001.0.1", {"010", "001", "0", "1"}},    // kept as pasted, like typed text
    };
    for (const auto& c : cases) {
        const std::optional<ServerAddress> address = AddressFromPaste(c.pasted);
        // Stops the test here on a refusal, since the next line dereferences the optional.
        ASSERT_TRUE(address.has_value()) << '"' << c.pasted << '"';
        EXPECT_EQ(address->parts, c.parts) << '"' << c.pasted << '"';
    }
}

TEST(AddressPaste, AnythingElseIsNoAddress) {
    for (const char* pasted : {
             "", "   ", "192", "192.168", "192.168.1", "192.168.1.",  // partial
             "192.168.1.10.5", "1.2.3.4.",                            // too many parts
             "256.1.1.1", "1.2.3.300", "1000.1.1.1",                   // a part out of range
             "1..2.3", ".1.2.3", "1.2.3.4x", "a.b.c.d", "-1.2.3.4",   // junk
             "1. 2.3.4", "1.2.3.4 5", "play.example.org",
         }) {
        EXPECT_FALSE(AddressFromPaste(pasted).has_value()) << '"' << pasted << '"';
    }
}

}  // namespace
