/*
 * Sets up program copies in their own folders and gives the launcher's copy its starting state.
 * Configure writes player.dat first, then config.ini, both with the same player ID.
 */
#include "LauncherCopy.h"

#include <stdexcept>

#include "core/PlayerFile.h"

// `exe_` is built from `folder_`, which must therefore stay declared before it.
ProgramCopy::ProgramCopy(const std::string& name) : exe_(folder_ / name) {
    const std::string built = BinDir() + "\\" + name;
    if (!CopyFileA(built.c_str(), exe_.c_str(), FALSE)) throw std::runtime_error("cannot copy " + built);
}

void LauncherCopy::Configure(const std::string& clientPath, bool byName) const {
    UpdatePlayerFile(clientPath, kPlayerId);
    const std::string id = std::to_string(kPlayerId);
    const std::string parts = byName ? "Part 1=127\r\nPart 2=0\r\nPart 3=0\r\nPart 4=1" : "Part 1=10\r\nPart 2=0\r\nPart 3=0\r\nPart 4=1";
    const std::string server = byName ? std::string(kNameAddress) + " " + id + " " + kName : std::string(kAddress) + " " + id;
    WriteText(folder() + "\\config.ini", "[Path to client.exe]\r\nPath to client.exe=" + clientPath +
                                             "\r\n[Server IP address]\r\n" + parts + "\r\n"
                                             "[Server domain name]\r\nServer domain name=" + kName + "\r\n"
                                             "[Player ID]\r\nPlayer ID=" + id + "\r\n"
                                             "[Quillmarsh Launcher]\r\nAddress looked up from the domain name=" +
                                             (byName ? "yes" : "no") + "\r\nServer 1=" + server + "\r\n");
}
