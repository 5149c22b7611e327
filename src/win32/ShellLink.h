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

// Reads the shortcut at `path` as the shell will: what it starts, where, with which icon (the
// first of its file) and description. Needs COM on the calling thread. Raises std::system_error.
ShellLink LoadShellLink(const std::string& path);
