#pragma once
#include <cstdint>
#include <string>

// Where a launch comes from: the window, where the player sees what is launched; a one click (a
// server's shortcut, /launch), which nobody watches; or the shortcut being made, one click to come.
enum class LaunchedFrom { Window, OneClick, Shortcut };

// What a launch does to player.dat.
enum class PlayerFileChange {
    Write,   // a player ID above 0: player.dat holds it
    Delete,  // player ID 0 makes a new player: player.dat goes, so that the game makes a new one
    Refuse,  // player ID 0 without the player watching: the launch refuses before anything is written
    Keep,    // a negative player ID, which nothing the launcher takes gives: player.dat stays as it is
};

// player.dat is deleted only by a Launch in the window, the player watching: making a new player
// is a one-time act, and a one click or a shortcut would repeat it at every launch, deleting the
// player the game has saved since each time.
PlayerFileChange PlayerFileChangeFor(int32_t playerId, LaunchedFrom from);

// The message of a launch refused for player ID 0: a one click's (with the window open, where a
// new player is made with Launch), or a shortcut's that is not made.
std::string NewPlayerRefusal(LaunchedFrom from);
