#pragma once
#include <cstdint>
#include <exception>
#include <string>

#include "rules/LauncherSettings.h"

// What the start-up fill puts in the window: config.ini's values, and the player ID found in the
// client's player.dat. Read before the controls are made, so that each field is made with its
// text rather than given it after, which would cost a round of change notifications per field.
struct StartupFill {
    LauncherSettings settings;
    std::string extractedPlayerId;
    // The player ID field starts empty rather than with the saved value: a one click refused that
    // value, and the window never offers a stand-in for it.
    bool playerIdEmpty = false;
    // What stopped the fill (player.dat unreadable, say): the rest of it is skipped, and the window
    // reports it once its controls are made.
    std::exception_ptr error;

    // The text the field with this control ID is made with; empty for any other control.
    std::string TextOf(int id) const;
};
