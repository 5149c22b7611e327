#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The one-click launch takes config.ini's Player ID only as a Launch saves it: a decimal number
// within the player ID field's range, written as the launcher writes it ("1234"), so that it
// launches exactly what the window's Launch would. Nothing for any other text (empty, negative,
// above the range, hexadecimal, blanks or anything else around the digits).
std::optional<int32_t> SavedPlayerId(std::string_view text);

// What a player ID must be, as the refusals say it: "a whole number from 0 to 16581375".
std::string PlayerIdWords();

// The message of a one-click launch refused for a saved Player ID that is not so, naming it.
std::string SavedPlayerIdRefusal(const std::string& text);
