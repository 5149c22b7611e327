#pragma once
#include <string>

#include "rules/LauncherSettings.h"

// The "Create a desktop shortcut" command: makes the shortcut "Play Vorthane" on the player's
// desktop, which runs this launcher with /launch from its own folder and carries its icon. The
// settings pass the Launch's checks and are saved first, as Launch saves them, so the shortcut
// launches what the player sees. An existing shortcut of that name is replaced. Returns the one
// message to show: that it is made, or why not.
std::string CreateDesktopShortcut(const LauncherSettings& settings, bool playerIdConverts);
