#pragma once
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "rules/ClientPatchSites.h"
#include "rules/LauncherSettings.h"
#include "rules/PlayerFileChange.h"
#include "rules/RememberedServers.h"
#include "win32/Win32Handle.h"

// How long the launcher waits for the started client to be ready for input before it closes, as
// WinExec waits for a program it starts: its closing then does not slow the client's start.
inline constexpr unsigned long kClientReadyWaitMs = 30000;

// What a Launch came to: the one message of the step that refused or failed, else the started
// client's process; and the remembered servers as it saved them, where it saved the settings.
struct LaunchOutcome {
    std::optional<std::string> message;
    Win32Handle client;
    std::optional<std::vector<RememberedServer>> servers;
};

// What a launch of settings that pass its checks needs: the address as bytes and the path by which
// Windows can start the client.
struct CheckedSettings {
    AddressBytes address;
    std::string startablePath;
};

// The Launch's checks, made before anything is written: what the launch needs, or the one message
// that refuses the settings. `playerIdConverts` tells whether the player ID field's text is a
// number by the integer rule; `from` where the launch comes from, since only the window's may
// delete player.dat.
std::variant<CheckedSettings, std::string> CheckLaunchSettings(const LauncherSettings& settings, bool playerIdConverts,
                                                               LaunchedFrom from);

// The Launch command: checks the settings and saves them with their server first among the
// remembered servers: those config.ini holds now, without `removedServers`, the ones the player
// removed in the window. Then it patches the client, brings player.dat in line with the player
// ID and starts the client. `playerIdConverts` tells whether the player ID field's text is a
// number by the integer rule. A launch that fails once it has begun to write
// the client puts the client's twelve bytes and player.dat back as they were (config.ini keeps
// the values saved). Two launchers' writes never interleave: a launch that finds another one
// writing waits for it, dispatching the thread's messages meanwhile. It returns as soon as the
// client's process exists; waiting for the client to be ready (WaitUntilReady,
// kClientReadyWaitMs) is the caller's, outside the lock.
LaunchOutcome LaunchClient(const LauncherSettings& settings, bool playerIdConverts,
                           const std::vector<RememberedServer>& removedServers);

// How long the one click waits for the lookup of its server's name.
inline constexpr unsigned long kOneClickLookupMs = 5000;

// A lookup of a server's domain name, as Get IP address makes it, within kOneClickLookupMs: the
// address found, or why there is none in plain words ("no name server answered").
struct NameLookupResult {
    std::optional<AddressBytes> address;
    std::string failure;
};
using NameLookup = NameLookupResult (*)(const std::string& name);

// What a one click came to: its launch's, and what it was to launch: the server a shortcut named
// (at the address a lookup last found for its name, where the lookup failed), and whether the
// player ID it was to launch was refused.
struct OneClickOutcome {
    LaunchOutcome launch;
    std::optional<RememberedServer> server;
    bool playerIdRefused = false;
};

// The Launch of a one-click shortcut (/launch): LaunchClient with config.ini's settings, read under
// the launch lock, taken only as a Launch saves them: with no config.ini, or a player ID that is
// not as the launcher writes one, it refuses and writes nothing. `serverArguments`, a server's
// shortcut's words after /launch (ServerArguments.h), take the place of the saved server, as
// strictly. Player ID 0 is refused: a one click never deletes player.dat. Where the server's
// address came from its domain name, the name is looked up first (`lookUp`) and the launch goes
// to the address found; a failed lookup refuses, naming the name and why. config.ini is saved
// only where the launch changes it: another server or address, or a server not yet first in the
// remembered list.
OneClickOutcome LaunchSavedSettings(const std::vector<std::string>& serverArguments, NameLookup lookUp);
