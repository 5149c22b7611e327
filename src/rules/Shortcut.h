#pragma once
#include <string>

#include "RememberedServers.h"

// A server's one-click shortcut on the player's desktop, which runs the launcher with /launch and
// the server (ServerArguments.h).

// The shortcut's name, "Play Vorthane on play.example.org", or on the address where the server is
// known by no name: a file name, each character a file name cannot hold replaced by "_", cut to fit.
std::string ShortcutName(const RememberedServer& server);

// The shortcut's description (its tooltip): "Launches Vorthane on play.example.org (looked up at
// each launch)", or "Launches Vorthane on 192.168.100.255".
std::string ShortcutDescription(const RememberedServer& server);

// What the player is told once the shortcut is on the desktop.
std::string ShortcutMadeMessage(const RememberedServer& server);

// What the player is told when no shortcut could hold the launcher's path, not even its short form.
std::string ShortcutPathRefusedMessage(const std::string& launcherPath, const std::string& readBack);
