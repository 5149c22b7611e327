#pragma once
#include <string>
#include <string_view>

// A path names the client when its last ten characters are "client.exe", ASCII letter case ignored.
// Nothing else is examined: neither the directory nor whether the file exists.
bool IsClientPath(std::string_view path);

// The device Windows takes a file named so for ("CON" for "CON.client.exe"): the file name up to
// its first dot, blanks at its end dropped, is CON, PRN, AUX, NUL, COM1 to COM9 or LPT1 to LPT9 in
// any letter case. Empty for any other name. Windows opens the device, never such a file.
std::string_view DeviceNameOf(std::string_view path);

// The directory part of a path: up to and including its last '\' or ':'; empty when it has neither.
constexpr std::string_view DirectoryPart(std::string_view path) {
    const size_t separator = path.find_last_of("\\:");
    return separator == std::string_view::npos ? std::string_view() : path.substr(0, separator + 1);
}

// A folder as a sentence or Explorer names it: without its closing '\', unless it is a drive's root.
std::string FolderAsShown(std::string folder);

// player.dat beside the client is the directory part followed by this. A directory part ending
// in '\' gives a doubled separator, which Windows resolves; an empty client path gives
// "\player.dat" on the current drive.
inline constexpr std::string_view kPlayerFileName = "\\player.dat";

std::string PlayerFilePath(std::string_view clientPath);
