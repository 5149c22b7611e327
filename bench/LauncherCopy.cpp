#include "LauncherCopy.h"

#include <stdexcept>

#include "core/PlayerFile.h"

ProgramCopy::ProgramCopy(const std::string& name) : exe_(folder_ / name) {
    const std::string built = BinDir() + "\\" + name;
    if (!CopyFileA(built.c_str(), exe_.c_str(), FALSE)) throw std::runtime_error("cannot copy " + built);
}

void LauncherCopy::Configure(const std::string& clientPath) const {
    UpdatePlayerFile(clientPath, kPlayerId);
    const std::string id = std::to_string(kPlayerId);
    WriteText(folder() + "\\config.ini", "[Path to client.exe]\r\nPath to client.exe=" + clientPath +
                                             "\r\n[Server IP address]\r\nPart 1=10\r\nPart 2=0\r\nPart 3=0\r\nPart 4=1\r\n"
                                             "[Server domain name]\r\nServer domain name=localhost\r\n"
                                             "[Player ID]\r\nPlayer ID=" + id + "\r\n");
}
