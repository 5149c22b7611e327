#include "ClientPath.h"

bool IsClientPath(std::string_view path) {
    constexpr std::string_view kName = "client.exe";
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
    return std::string(DirectoryPart(clientPath)) + std::string(kPlayerFileName);
}
