#pragma once
#include <optional>
#include <string>

#include "rules/LauncherSettings.h"

// The Launch command: checks the settings, saves them, patches the client, brings player.dat in
// line with the player ID and starts the client. `playerIdConverts` tells whether the player ID
// field's text is a number by the integer rule. Returns the one message to show when a step
// fails (what earlier steps wrote stays written), or nothing when the client has started and
// the launcher should close. Two launchers' launches never interleave.
std::optional<std::string> LaunchClient(const LauncherSettings& settings, bool playerIdConverts);
