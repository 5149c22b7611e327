#pragma once
#include <optional>
#include <string>
#include <variant>

#include "rules/ClientPatchSites.h"
#include "rules/LauncherSettings.h"
#include "win32/Win32Handle.h"

// How long the launcher waits for the started client to be ready for input before it closes, as
// WinExec waits for a program it starts: its closing then does not slow the client's start.
inline constexpr unsigned long kClientReadyWaitMs = 30000;

// What a Launch came to: the one message to show when a step refused or failed, else the started
// client's process.
struct LaunchOutcome {
    std::optional<std::string> message;
    Win32Handle client;
    // The one click refused config.ini's player ID: the window it opens leaves the field empty, so
    // that Launch refuses until the player sets one, rather than show a 0 that deletes player.dat.
    bool playerIdRefused = false;
};

// What a launch of settings that pass its checks needs: the address as bytes and the path by which
// Windows can start the client.
struct CheckedSettings {
    AddressBytes address;
    std::string startablePath;
};

// The Launch's checks, made before anything is written: what the launch needs, or the one message
// that refuses the settings. `playerIdConverts` tells whether the player ID field's text is a
// number by the integer rule.
std::variant<CheckedSettings, std::string> CheckLaunchSettings(const LauncherSettings& settings,
                                                               bool playerIdConverts);

// The Launch command: checks the settings, saves them, patches the client, brings player.dat in
// line with the player ID and starts the client. `playerIdConverts` tells whether the player ID
// field's text is a number by the integer rule. A launch that fails once it has begun to write
// the client puts the client's twelve bytes and player.dat back as they were (config.ini keeps
// the values saved). Two launchers' writes never interleave: a launch that finds another one
// writing waits for it, dispatching the thread's messages meanwhile. It returns as soon as the
// client's process exists; waiting for the client to be ready (WaitUntilReady,
// kClientReadyWaitMs) is the caller's, outside the lock.
LaunchOutcome LaunchClient(const LauncherSettings& settings, bool playerIdConverts);

// The Launch of the one-click shortcut (/launch): LaunchClient with config.ini's settings, read
// under the launch lock, taken only as a Launch saves them: with no config.ini, or a player ID
// that is not as the launcher writes one, it refuses and writes nothing. Settings taken as saved
// are not saved again.
LaunchOutcome LaunchSavedSettings();
