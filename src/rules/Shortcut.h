#pragma once
#include <string>

#include "LauncherSettings.h"
#include "ClientPatchSites.h"

// The one-click shortcut on the player's desktop, which runs the launcher with /launch.

inline constexpr char kShortcutName[] = "Play Vorthane";

// The server a shortcut launches to, as the player knows it: the domain name, else the address.
std::string ShortcutServer(const LauncherSettings& settings, const AddressBytes& address);

// The shortcut's description (its tooltip), naming that server.
std::string ShortcutDescription(const std::string& server);

// What the player is told once the shortcut is on the desktop.
std::string ShortcutMadeMessage(const std::string& server);
