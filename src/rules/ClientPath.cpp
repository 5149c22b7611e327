#include "ClientPath.h"

#include "AsciiCase.h"

bool IsClientPath(std::string_view path) {
    constexpr std::string_view kName = "client.exe";
    return path.size() >= kName.size() && EqualsIgnoringAsciiCase(path.substr(path.size() - kName.size()), kName);
}

std::string PlayerFilePath(std::string_view clientPath) {
    return std::string(DirectoryPart(clientPath)) + std::string(kPlayerFileName);
}

std::string FolderAsShown(std::string folder) {
    if (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
    return folder;
}
