#pragma once
#include <optional>
#include <string>

#include "rules/LauncherSettings.h"

// config.ini beside the launcher's own executable, whatever the current directory.
std::string SettingsFilePath();

// Reads the seven entries; a missing file, section or key gives its default. Never fails.
LauncherSettings LoadSettings();

// The settings as a Launch saved them, for the one-click launch, which takes them only as saved:
// the player ID's text as it stands in the file besides its value.
struct SavedSettings {
    LauncherSettings settings;
    std::string playerIdText;
};

// Nothing when there is no config.ini: nothing has been saved yet. Read once, at the start of the
// one-click launch: the process holds no copy of the file yet that could be stale.
std::optional<SavedSettings> LoadSavedSettings();

// Writes the seven entries in order, whole or not at all: into a copy of config.ini, which then
// takes its place, every other section and key as it was. A failure raises EIniFileException and
// leaves config.ini as it was.
void SaveSettings(const LauncherSettings& settings);
