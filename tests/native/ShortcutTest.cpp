#include <gtest/gtest.h>

#include "rules/Shortcut.h"

namespace {

// The shortcut launches to the address /launch writes; the domain name is what the player knows it by.
TEST(Shortcut, NamesTheAddressItLaunchesToWithTheDomainNameBesideIt) {
    const struct {
        const char* domain;
        const char* server;
    } cases[] = {{"play.example.org", "10.0.0.1 (play.example.org)"},
                 {"  play.example.org ", "10.0.0.1 (play.example.org)"},
                 {"", "10.0.0.1"},
                 {" \t", "10.0.0.1"}};
    for (const auto& c : cases) {
        LauncherSettings settings;
        settings.AddressPart1 = "$0A";  // the address as converted, not as typed
        settings.DomainName = c.domain;
        EXPECT_EQ(ShortcutServer(settings, {10, 0, 0, 1}), c.server) << '"' << c.domain << '"';
    }
}

}  // namespace
