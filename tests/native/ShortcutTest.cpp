#include <gtest/gtest.h>

#include "rules/Shortcut.h"

namespace {

TEST(Shortcut, NamesTheServerByItsDomainNameElseByItsAddress) {
    const struct {
        const char* domain;
        const char* server;
    } cases[] = {{"play.example.org", "play.example.org"}, {"  play.example.org ", "play.example.org"},
                 {"", "10.0.0.1"},                         {" \t", "10.0.0.1"}};
    for (const auto& c : cases) {
        LauncherSettings settings;
        settings.DomainName = c.domain;
        EXPECT_EQ(ShortcutServer(settings, {10, 0, 0, 1}), c.server) << '"' << c.domain << '"';
    }
}

TEST(Shortcut, DescriptionAndMessageNameTheServer) {
    EXPECT_EQ(ShortcutDescription("play.example.org"), "Launches Vorthane on play.example.org.");
    const std::string message = ShortcutMadeMessage("10.0.0.1");
    EXPECT_NE(message.find("\"Play Vorthane\""), std::string::npos) << message;
    EXPECT_NE(message.find(" on 10.0.0.1 "), std::string::npos) << message;
    EXPECT_EQ(message.back(), '.');
}

}  // namespace
