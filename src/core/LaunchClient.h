#pragma once
#include <optional>
#include <string>

#include "rules/LauncherSettings.h"

// How long the launch waits for the started client to be ready for input before the launcher
// closes, as WinExec waits for a program it starts: the window stays while the client gets going,
// so its closing does not slow the client's start.
inline constexpr unsigned long kClientReadyWaitMs = 30000;

// The Launch command: checks the settings, saves them, patches the client, brings player.dat in
// line with the player ID and starts the client. `playerIdConverts` tells whether the player ID
// field's text is a number by the integer rule. Returns the one message to show when a step
// fails (what earlier steps wrote stays written), or nothing when the client has started (and
// is ready for input, or has had kClientReadyWaitMs to get there) and the launcher should close.
// Two launchers' launches never interleave.
std::optional<std::string> LaunchClient(const LauncherSettings& settings, bool playerIdConverts);
