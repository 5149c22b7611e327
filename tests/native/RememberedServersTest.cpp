#include <gtest/gtest.h>

#include <vector>

#include "rules/RememberedServers.h"

namespace {

RememberedServer Named(const char* name, uint8_t last = 1, int32_t playerId = 7) {
    return {{10, 0, 0, last}, name, playerId};
}

RememberedServer Unnamed(uint8_t last, int32_t playerId = 7) { return {{10, 0, 0, last}, "", playerId}; }

TEST(RememberedServers, LaunchPutsItsServerFirstOnceAndKeepsTen) {
    std::vector<RememberedServer> servers;
    for (uint8_t i = 1; i <= 12; ++i) servers = RememberLaunch(servers, Unnamed(i));
    ASSERT_EQ(servers.size(), 10u) << "at most ten";
    EXPECT_EQ(servers.front(), Unnamed(12)) << "most recent first";
    EXPECT_EQ(servers.back(), Unnamed(3)) << "the oldest go";

    servers = RememberLaunch(servers, Unnamed(5, 99));
    EXPECT_EQ(servers.size(), 10u) << "a server launched again is no second entry";
    EXPECT_EQ(servers.front(), Unnamed(5, 99)) << "it moves to the top, with the player ID it used";
    EXPECT_EQ(servers[1], Unnamed(12));
    EXPECT_EQ(std::count(servers.begin(), servers.end(), Unnamed(5)), 0);
}

// A server known by its name stays one server when its address moves; servers without a name
// are told apart by their address; a name never stands for an address.
TEST(RememberedServers, SameServerByNameOrElseByAddress) {
    const struct {
        RememberedServer a, b;
        bool same;
    } cases[] = {
        {Named("play.example.org", 1), Named("PLAY.example.org", 2, 3), true},
        {Named("play.example.org"), Named("test.example.org"), false},
        {Unnamed(1), Unnamed(1, 3), true},
        {Unnamed(1), Unnamed(2), false},
        {Named("play.example.org", 1), Unnamed(1), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SameServer(c.a, c.b), c.same) << RememberedServerText(c.a) << " / " << RememberedServerText(c.b);
    }
}

TEST(RememberedServers, EntryIsKeptAsWrittenAndReadOnlyAsTheLauncherWritesIt) {
    const RememberedServer everyone{{255, 255, 255, 255}, "", 16581375};  // the address fields take it too
    for (const RememberedServer& server : {Named("play.example.org"), Unnamed(9, 16581375), Named("my home server"), everyone}) {
        const std::string kept = FormatRememberedServer(server);
        EXPECT_EQ(ParseRememberedServer(kept), server) << kept;
    }
    EXPECT_EQ(FormatRememberedServer(Named("play.example.org", 1, 1234)), "10.0.0.1 1234 play.example.org");
    for (const char* text : {"", "10.0.0.1", "10.0.0.1 x", "10.0.0.256 1", "010.0.0.1 1", "10.0.0.1 -1",
                             "10.0.0.1 16581376", "10.0.0.1 01", "10.0.0.1 1 ", "10.0.0.1 1  name", "10.0.0.1  1"}) {
        EXPECT_EQ(ParseRememberedServer(text), std::nullopt) << '"' << text << '"';
    }
}

// A save writes the list config.ini holds then: what another launcher remembered since the window
// read it stays, and only what the player removed in that window goes.
TEST(RememberedServers, SaveKeepsServersRememberedMeanwhileAndDropsOnlyTheRemoved) {
    const std::vector<RememberedServer> saved = {Named("other.example.org", 3), Unnamed(7), Named("play.example.org", 1)};
    EXPECT_EQ(MergeServers(saved, {}, Unnamed(9)),
              (std::vector<RememberedServer>{Unnamed(9), Named("other.example.org", 3), Unnamed(7), Named("play.example.org", 1)}));
    EXPECT_EQ(MergeServers(saved, {Unnamed(7, 2), Named("PLAY.example.org", 5)}, Unnamed(9)),
              (std::vector<RememberedServer>{Unnamed(9), Named("other.example.org", 3)}))
        << "a removed server goes whatever its player ID or address now";
    EXPECT_EQ(MergeServers(saved, {Unnamed(7)}, Unnamed(7, 4)),
              (std::vector<RememberedServer>{Unnamed(7, 4), Named("other.example.org", 3), Named("play.example.org", 1)}))
        << "removed, then launched again";
}

// After a failed lookup, a server known by its name is shown where the name last pointed.
TEST(RememberedServers, LastAddressFoundForANameIsTheRememberedOne) {
    const std::vector<RememberedServer> saved = {Unnamed(4), Named("play.example.org", 8, 3)};
    EXPECT_EQ(WithLastAddressFound(Named("PLAY.example.org", 1, 5), saved), Named("PLAY.example.org", 8, 5))
        << "the address alone is the remembered one's";
    EXPECT_EQ(WithLastAddressFound(Named("new.example.org", 1), saved), Named("new.example.org", 1));
    EXPECT_EQ(WithLastAddressFound(Unnamed(9), {Unnamed(9, 2)}), Unnamed(9));
}

TEST(RememberedServers, ListShowsTheNameTheAddressAndThePlayerId) {
    EXPECT_EQ(RememberedServerText(Named("play.example.org", 1, 1234)), "play.example.org (10.0.0.1, player ID 1234)");
    EXPECT_EQ(RememberedServerText(Unnamed(1, 1234)), "10.0.0.1 (player ID 1234)");
}

// A launch remembers its server by name only where the address came from the name.
TEST(RememberedServers, LaunchIsOfTheServerItsAddressCameFrom) {
    LauncherSettings settings;
    settings.DomainName = "  play.example.org ";
    settings.PlayerId = 5;
    EXPECT_EQ(ServerOf(settings, {10, 0, 0, 1}), Unnamed(1, 5)) << "an address typed by hand";
    settings.AddressFromDomainName = true;
    EXPECT_EQ(ServerOf(settings, {10, 0, 0, 1}), Named("play.example.org", 1, 5));

    const LauncherSettings shown = WithServer(settings, Unnamed(2, 9));
    EXPECT_EQ(shown.Address.parts[3], "2");
    EXPECT_EQ(shown.DomainName, "");
    EXPECT_FALSE(shown.AddressFromDomainName);
    EXPECT_EQ(shown.PlayerId, 9);
}

}  // namespace
