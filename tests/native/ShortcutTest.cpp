/*
 * Checks the texts made for a server's desktop shortcut: its name, its description and the message
 * shown once it is made. A server with a domain name is called by it and said to be looked up at
 * each launch; one without is called by its address.
 */
#include <gtest/gtest.h>

#include "rules/Shortcut.h"

namespace {

const RememberedServer kNamed{{192, 168, 100, 255}, "play.example.org", 1234};
const RememberedServer kUnnamed{{192, 168, 100, 255}, "", 1234};

// A server's shortcut is named and described after the server the player knows.
TEST(Shortcut, IsNamedAndDescribedAfterItsServer) {
    EXPECT_EQ(ShortcutName(kNamed), "Play Vorthane on play.example.org");
    EXPECT_EQ(ShortcutName(kUnnamed), "Play Vorthane on 192.168.100.255");
    EXPECT_EQ(ShortcutDescription(kNamed), "Launches Vorthane on play.example.org (looked up at each launch)");
    EXPECT_EQ(ShortcutDescription(kUnnamed), "Launches Vorthane on 192.168.100.255");
}

TEST(Shortcut, NameHoldsOnlyWhatAFileNameCan) {
    // Each character a Windows file name cannot hold becomes one underscore, as does a dot at the
    // end; the dots inside play.example.org stay.
    const struct {
        const char* domain;
        const char* name;
    } cases[] = {
        {"a<b>c:d\"e/f\\g|h?i*j", "Play Vorthane on a_b_c_d_e_f_g_h_i_j"},
        {"tab\there", "Play Vorthane on tab_here"},
        {"ends.", "Play Vorthane on ends_"},  // Windows would drop the dot
    };
    for (const auto& c : cases) EXPECT_EQ(ShortcutName({{10, 0, 0, 1}, c.domain, 1}), c.name) << c.domain;

    // The 17 characters before the domain and its 300 letters would make 317. The name is cut to
    // 251, which with ".lnk" gives 255, the longest file name NTFS takes.
    const std::string longName(300, 'x');
    EXPECT_EQ(ShortcutName({{10, 0, 0, 1}, longName, 1}).size(), 255u - 4) << "room for \".lnk\" in a file name";
}

TEST(Shortcut, MadeMessageSaysWhatTheShortcutLaunches) {
    EXPECT_EQ(ShortcutMadeMessage(kNamed),
              "The shortcut \"Play Vorthane on play.example.org\" is on your desktop. It starts the game on "
              "play.example.org, looking its address up at each launch, for player ID 1234; if anything is wrong then, "
              "the launcher opens so you can fix it.");
    EXPECT_EQ(ShortcutMadeMessage(kUnnamed),
              "The shortcut \"Play Vorthane on 192.168.100.255\" is on your desktop. It starts the game on "
              "192.168.100.255 for player ID 1234; if anything is wrong then, the launcher opens so you can fix it.");
}

}  // namespace
