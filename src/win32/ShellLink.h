#pragma once
#include <string>

// A shell shortcut (.lnk) and what it starts.
struct ShellLink {
    std::string program;
    std::string arguments;
    std::string folder;    // where the program starts
    std::string iconFile;  // the shortcut shows the first icon of this file
    std::string description;
};

// Writes the shortcut to `path`, replacing one already there. Needs COM on the calling thread.
// Raises std::system_error with the failing call's HRESULT.
void SaveShellLink(const std::string& path, const ShellLink& link);

// The player's desktop folder. Raises std::system_error when Windows names none.
std::string DesktopFolder();
