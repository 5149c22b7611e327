#include <gtest/gtest.h>

#include "rules/AddressFromName.h"

namespace {

const ServerAddress kFound{{"10", "0", "0", "7"}};

// The address came from the name while neither the name nor the fields changed since the lookup
// (or the start-up fill, or a server picked) put it there.
TEST(AddressFromName, HoldsWhileTheNameAndTheFieldsAreAsTheLookupLeftThem) {
    AddressFromName state;
    EXPECT_FALSE(state.CameFromName("play.example.org", kFound)) << "nothing looked up yet";

    state.LookupStarted("play.example.org");
    state.LookupEnded(kFound, true);
    EXPECT_FALSE(state.CameFromName("play.example.org", kFound)) << "not shown yet";
    EXPECT_EQ(state.TakeFieldsToShow(), kFound);
    EXPECT_EQ(state.TakeFieldsToShow(), std::nullopt) << "shown once";
    EXPECT_TRUE(state.CameFromName("play.example.org", kFound));
    EXPECT_FALSE(state.CameFromName("other.example.org", kFound)) << "the name changed";
    EXPECT_FALSE(state.CameFromName("play.example.org", {{"10", "0", "0", "8"}})) << "a field changed";

    state.Filled("", {{"10", "0", "0", "1"}}, false);  // a server known by no name, picked
    EXPECT_FALSE(state.CameFromName("play.example.org", kFound));
    state.Filled("play.example.org", kFound, true);  // a server known by its name, picked
    EXPECT_TRUE(state.CameFromName("play.example.org", kFound));
}

// A lookup that found nothing fills "0" in every field: the fields did not come from the name. The
// lookup under way when the next starts takes the name it was started with.
TEST(AddressFromName, FailedLookupFillsZerosThatDidNotComeFromTheName) {
    AddressFromName state;
    state.Filled("play.example.org", kFound, true);
    state.LookupStarted("gone.example.org");
    state.LookupEnded({{"0", "0", "0", "0"}}, false);
    EXPECT_TRUE(state.CameFromName("play.example.org", kFound)) << "until the lookup's fields are shown";
    EXPECT_EQ(state.TakeFieldsToShow(), (ServerAddress{{"0", "0", "0", "0"}}));
    EXPECT_FALSE(state.CameFromName("gone.example.org", {{"0", "0", "0", "0"}}));
    EXPECT_FALSE(state.CameFromName("play.example.org", kFound));
}

}  // namespace
