/*
 * Checks the round trip between a server and the words that follow /launch in its shortcut.
 * ServerArguments writes the address, the player ID and the name if there is one; ArgumentWords
 * splits that text, and ServerOfArguments reads the words back. The reader returns a variant of
 * either the server or a message for the player, so the tests assert which one it holds before
 * taking it out.
 */
#include <gtest/gtest.h>

#include <variant>

#include "rules/CommandLine.h"
#include "rules/ServerArguments.h"

namespace {

// What a server's shortcut writes after /launch comes back as the same server.
TEST(ServerArguments, ComeBackAsTheServerTheyName) {
    // A name with spaces and quotes has to survive as a single word. An empty name must not be
    // written as an empty third word, since the reader refuses one.
    for (const RememberedServer& server : {RememberedServer{{192, 168, 100, 255}, "play.example.org", 1234},
                                           RememberedServer{{10, 0, 0, 1}, "", 0},
                                           RememberedServer{{10, 0, 0, 1}, "my \"home\" server", 16581375}}) {
        const std::string arguments = ServerArguments(server);
        const auto read = ServerOfArguments(ArgumentWords(arguments));
        // The std::get after the assertion runs only when it fails, and then the variant holds the
        // message.
        ASSERT_TRUE(std::holds_alternative<RememberedServer>(read)) << arguments << ": " << std::get<std::string>(read);
        EXPECT_EQ(std::get<RememberedServer>(read), server) << arguments;
    }
    EXPECT_EQ(ServerArguments({{192, 168, 100, 255}, "play.example.org", 1234}), "192.168.100.255 1234 play.example.org");
    const auto hex = ServerOfArguments({"$7F.0.0.x1", "1"});
    ASSERT_TRUE(std::holds_alternative<RememberedServer>(hex)) << "each part by the integer rule";
    EXPECT_EQ(std::get<RememberedServer>(hex).address, (AddressBytes{127, 0, 0, 1}));
}

// Taken as strictly as config.ini's values: anything else is refused, naming what is wrong.
TEST(ServerArguments, AnythingElseIsRefusedWithWhatIsWrong) {
    // The words are given already split, so a row can hold a space or a line break inside one
    // word. The two numbers follow different rules: the address takes hexadecimal parts, while the
    // player ID "0x10" is refused.
    const struct {
        std::vector<std::string> words;
        const char* message;  // how it begins
    } cases[] = {
        {{"10.0.0.1"}, "Invalid shortcut.\nAfter /launch, a shortcut names the server IP address, the player ID and"},
        {{"10.0.0.1", "1", "a", "b"}, "Invalid shortcut.\n"},
        {{"10.0.0", "1"}, "Invalid server IP address.\nThe shortcut names the server IP address \"10.0.0\""},
        {{"10.0.0.1.5", "1"}, "Invalid server IP address."},
        {{"10.0.0.256", "1"}, "Invalid server IP address."},
        {{"10..0.1", "1"}, "Invalid server IP address."},
        {{"10.0.0.-1", "1"}, "Invalid server IP address."},
        {{"10.0.0.1", "-1"}, "Invalid player ID.\nThe shortcut names the player ID \"-1\", not a whole number from 0 to "
                             "16581375."},
        {{"10.0.0.1", "16581376"}, "Invalid player ID."},
        {{"10.0.0.1", "0x10"}, "Invalid player ID."},
        {{"10.0.0.1", " 1"}, "Invalid player ID."},
        {{"10.0.0.1", "1", ""}, "Invalid shortcut.\nThe shortcut names a server domain name that the launcher's field"},
        {{"10.0.0.1", "1", "two\nlines"}, "Invalid shortcut."},
        {{"10.0.0.1", "1", " play.example.org"}, "Invalid shortcut."},
    };
    for (const auto& c : cases) {
        const auto read = ServerOfArguments(c.words);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << ::testing::PrintToString(c.words);
        const std::string& message = std::get<std::string>(read);
        // Only the beginning is compared, over the length of the expected text. A message shorter
        // than that fails the comparison, as substr stops at its end.
        EXPECT_EQ(message.substr(0, std::string(c.message).size()), c.message) << message;
    }
}

}  // namespace
