#pragma once
#include <optional>
#include <string>
#include <vector>

#include "rules/LauncherSettings.h"
#include "rules/RememberedServers.h"

// What "Create a desktop shortcut" came to: the one message to show, that it is made or why not,
// and the remembered servers as it saved them, once it saved the settings.
struct ShortcutOutcome {
    std::string message;
    std::optional<std::vector<RememberedServer>> servers;
};

// The "Create a desktop shortcut" command: makes the shortcut of the server the window shows on
// the player's desktop ("Play Vorthane on play.example.org"), which runs this launcher from its
// own folder with /launch and that server (ServerArguments.h), and carries its icon. The settings
// pass the Launch's checks (and player ID 0, which a one click refuses, is refused here) and are
// saved first, as Launch saves them: with the server first among the remembered servers
// config.ini holds now, without `removedServers`, those the player removed in the window. So the
// shortcut launches what the player sees. That server's older shortcut is replaced; other
// servers' stay.
ShortcutOutcome CreateDesktopShortcut(const LauncherSettings& settings, bool playerIdConverts,
                                      const std::vector<RememberedServer>& removedServers);
