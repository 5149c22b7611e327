#pragma once
#include <string>

#include "rules/LauncherSettings.h"

// config.ini beside the launcher's own executable, whatever the current directory.
std::string SettingsFilePath();

// Reads the seven entries; a missing file, section or key gives its default. Never fails.
LauncherSettings LoadSettings();

// Writes the seven entries in order, each straight to the file. A refused write raises
// EIniFileException; the entries before it stay written.
void SaveSettings(const LauncherSettings& settings);
