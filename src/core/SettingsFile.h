#pragma once
#include <optional>
#include <string>
#include <vector>

#include "rules/LauncherSettings.h"
#include "rules/RememberedServers.h"

// config.ini beside the launcher's own executable, whatever the current directory.
std::string SettingsFilePath();

// The settings as a Launch saved them: the seven entries and whether the address came from the
// domain name, the player ID's text as it stands in the file besides its value (the one-click
// launch takes it only as saved), and the servers config.ini remembers, most recent first (an
// entry not as the launcher writes one is left out; a config.ini of launchers before keeps none).
struct SavedSettings {
    LauncherSettings settings;
    std::string playerIdText;
    std::vector<RememberedServer> servers;
};

// Reads them all at once; a missing file, section or key gives its default. Never fails.
SavedSettings LoadSettingsAndServers();

// Their settings alone, without reading the remembered servers.
LauncherSettings LoadSettings();

// config.ini as a command that holds the launch lock reads it before it writes: where config.ini
// is gone and a save left its copy beside it (a move Windows could not finish), that copy is kept
// aside for the player and config.ini made anew from it first, so that nothing it holds is lost.
// Nothing when there is no config.ini: nothing has been saved yet.
std::optional<SavedSettings> LoadSavedSettings();

// Writes the seven entries in order, then the launcher's own section (whether the address came
// from the domain name, and the remembered servers), whole or not at all: into a copy of
// config.ini, which then takes its place, every other section and key as it was (a copy left
// beside a config.ini that is gone dealt with first, as LoadSavedSettings does). A failure raises
// EIniFileException and leaves config.ini as it was.
void SaveSettings(const LauncherSettings& settings, const std::vector<RememberedServer>& servers);

// The save of a Launch from the window, and of its "Create a desktop shortcut", under the launch
// lock: `settings` with `server` first among the remembered servers config.ini holds now (another
// launcher may have remembered one since the window read them), without `removedServers`, those
// the player removed in the window. Returns the list it saved. Raises as SaveSettings does.
std::vector<RememberedServer> SaveLaunchSettings(const LauncherSettings& settings, const RememberedServer& server,
                                                 const std::vector<RememberedServer>& removedServers);
