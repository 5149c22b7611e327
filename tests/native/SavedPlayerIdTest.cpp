/*
 * Checks that SavedPlayerId takes only the plain decimal form of a number from 0 to 16581375 and
 * gives nullopt otherwise. Spellings that the spin field converts, such as "007", "$10" or "+7",
 * are refused here.
 */
#include <gtest/gtest.h>

#include "rules/SavedPlayerId.h"

namespace {

TEST(SavedPlayerId, TakesOnlyWhatALaunchSaves) {
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"0", 0},          {"1234", 1234},          {"16581375", 16581375},
        {"", std::nullopt}, {"12a", std::nullopt},   {"-5", std::nullopt},   {"12 345", std::nullopt},
        {"99999999", std::nullopt},  // above the field's range: the window would show another value
        {"16581376", std::nullopt}, {"0x10", std::nullopt}, {"$10", std::nullopt}, {" 7", std::nullopt},
        {"+7", std::nullopt},       {"007", std::nullopt},  {"-0", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SavedPlayerId(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
