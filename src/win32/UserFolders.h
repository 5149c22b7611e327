#pragma once
#include <string>

// The folders of the player's profile the launcher writes in.

// The desktop. Needs COM on the calling thread. Raises std::system_error when Windows names none.
std::string DesktopFolder();

// The local application data folder (%LOCALAPPDATA%); empty when Windows names none.
std::string LocalAppDataFolder();
