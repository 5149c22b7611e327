/*
 * Judges and builds paths from their text alone, without touching the disk.
 */
#include "ClientPath.h"

#include "AsciiCase.h"

bool IsClientPath(std::string_view path) {
    constexpr std::string_view kName = "client.exe";
    // The length test comes first: for a shorter path the subtraction would wrap and substr would
    // throw.
    return path.size() >= kName.size() && EqualsIgnoringAsciiCase(path.substr(path.size() - kName.size()), kName);
}

std::string_view DeviceNameOf(std::string_view path) {
    std::string_view name = path.substr(DirectoryPart(path).size());
    // Without a dot, find gives npos and the whole name stays.
    name = name.substr(0, name.find('.'));
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    for (std::string_view device : {"con", "prn", "aux", "nul"}) {
        if (EqualsIgnoringAsciiCase(name, device)) return name;
    }
    // "COM1.client.exe" is cut to "COM1" and matches; "COM0" and "COM10" do not.
    const bool numbered = name.size() == 4 && name[3] >= '1' && name[3] <= '9';
    if (numbered && (EqualsIgnoringAsciiCase(name.substr(0, 3), "com") || EqualsIgnoringAsciiCase(name.substr(0, 3), "lpt"))) {
        return name;
    }
    return {};
}

std::string PlayerFilePath(std::string_view clientPath) {
    return std::string(DirectoryPart(clientPath)) + std::string(kPlayerFileName);
}

std::string FolderAsShown(std::string folder) {
    // Three characters is a root such as "C:\", which keeps its backslash; "C:\Games\" loses it.
    if (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
    return folder;
}
