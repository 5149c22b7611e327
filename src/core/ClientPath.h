#pragma once
#include <string>
#include <string_view>

// A path names the client when its last ten characters are "client.exe", ASCII letter case ignored.
// Nothing else is examined: neither the directory nor whether the file exists.
bool IsClientPath(std::string_view path);

// player.dat beside the client: the client path's directory part (up to its last '\' or ':')
// followed by "\player.dat". A directory part ending in '\' gives a doubled separator, which
// Windows resolves; an empty client path gives "\player.dat" on the current drive.
std::string PlayerFilePath(std::string_view clientPath);
