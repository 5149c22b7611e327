/*
 * Sorts a launch by the sign of its player ID and, for 0, by where it comes from, and words the
 * refusal. The two functions share no state, and the second's texts fit only what the first
 * refuses: ID 0 from a one click or a shortcut.
 */
#include "PlayerFileChange.h"

#include "Joined.h"
#include "Messages.h"

PlayerFileChange PlayerFileChangeFor(int32_t playerId, LaunchedFrom from) {
    if (playerId > 0) return PlayerFileChange::Write;
    if (playerId < 0) return PlayerFileChange::Keep;
    // Only 0 gets here. Testing for Window alone means a source added to the enum later is refused
    // instead of deleting the file.
    return from == LaunchedFrom::Window ? PlayerFileChange::Delete : PlayerFileChange::Refuse;
}

std::string NewPlayerRefusal(LaunchedFrom from) {
    constexpr std::string_view kWhy =
        "Player ID 0 makes a new player: the launcher deletes player.dat, and with it the player the game saved "
        "there. ";
    if (from == LaunchedFrom::Shortcut) {
        return Joined({Messages::kShortcutNotMade, "\n", kWhy,
                       "A shortcut would do that at every launch. Set your player ID, then choose \"Create a desktop "
                       "shortcut\" again; to make a new player, press Launch."});
    }
    return Joined({"A new player is made with Launch in this window.\n", kWhy,
                   "A one click never does that, since it would do it again at every launch. Set your player ID and "
                   "press Launch; to make a new player, set 0 and press Launch."});
}
