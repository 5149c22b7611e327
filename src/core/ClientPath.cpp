/*
 * Judges a path by its text alone, without touching the disk, and derives player.dat's path from
 * the client's.
 */
#include "ClientPath.h"

bool IsClientPath(std::string_view path) {
    constexpr std::string_view kName = "client.exe";
    // Must come first: with a shorter path the subtraction below would wrap around and substr
    // would throw.
    if (path.size() < kName.size()) return false;
    std::string_view tail = path.substr(path.size() - kName.size());
    for (size_t i = 0; i < kName.size(); ++i) {
        char c = tail[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kName[i]) return false;
    }
    return true;
}

std::string PlayerFilePath(std::string_view clientPath) {
    size_t separator = clientPath.find_last_of("\\:");
    std::string_view directory = separator == std::string_view::npos ? std::string_view() : clientPath.substr(0, separator + 1);
    return std::string(directory) + "\\player.dat";
}
