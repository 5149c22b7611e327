#pragma once
#include <cstdint>
#include <exception>
#include <string>

#include <optional>
#include <vector>

#include "rules/LauncherSettings.h"
#include "rules/RememberedServers.h"

// What a refused one click asks of the window it opens, beside the start-up fill.
struct StartupRequest {
    // It refused config.ini's player ID: the field starts empty, never with a stand-in for it.
    bool playerIdEmpty = false;
    // The server it was to launch, shown in place of config.ini's (a server's shortcut names one).
    std::optional<RememberedServer> server;
};

// What the start-up fill puts in the window: config.ini's values and the player ID found in the
// client's player.dat (the remembered servers wait until the list is first needed). Read before the controls are made, so that each field is made with its
// text rather than given it after, which would cost a round of change notifications per field.
struct StartupFill {
    LauncherSettings settings;
    std::string extractedPlayerId;
    bool playerIdEmpty = false;  // StartupRequest
    // What stopped the fill (player.dat unreadable, say): the rest of it is skipped, and the window
    // reports it once its controls are made.
    std::exception_ptr error;

    // The text the field with this control ID is made with; empty for any other control.
    std::string TextOf(int id) const;
};
