#pragma once
#include <string>

#include "ClientPatchSites.h"
#include "LauncherSettings.h"

// The one-click shortcut on the player's desktop, which runs the launcher with /launch.

inline constexpr char kShortcutName[] = "Play Vorthane";

// The server a shortcut launches to: the address /launch writes into the client, with the domain
// name the player knows it by beside it when one is set ("192.168.1.10 (play.example.org)").
std::string ShortcutServer(const LauncherSettings& settings, const AddressBytes& address);

// The shortcut's description (its tooltip), naming that server.
std::string ShortcutDescription(const std::string& server);

// What the player is told once the shortcut is on the desktop.
std::string ShortcutMadeMessage(const std::string& server);

// What the player is told when no shortcut could hold the launcher's path, not even its short form.
std::string ShortcutPathRefusedMessage(const std::string& launcherPath, const std::string& readBack);
