#pragma once
#include <string>

#include <vector>

#include "rules/LauncherSettings.h"
#include "rules/RememberedServers.h"

// The "Create a desktop shortcut" command: makes the shortcut of the server the window shows on
// the player's desktop ("Play Vorthane on play.example.org"), which runs this launcher from its
// own folder with /launch and that server (ServerArguments.h), and carries its icon. The settings
// pass the Launch's checks and are saved first, as Launch saves them with the server first in
// `servers`, so the shortcut launches what the player sees. That server's older shortcut is
// replaced; other servers' stay. Returns the one message to show: that it is made, or why not.
std::string CreateDesktopShortcut(const LauncherSettings& settings, bool playerIdConverts,
                                  const std::vector<RememberedServer>& servers);
