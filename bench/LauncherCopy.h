#pragma once
#include <cstdint>
#include <string>

#include "../tests/wine/TestFiles.h"

// The launcher as a player has it: a copy in a folder of its own with a config.ini naming a client,
// and a player.dat beside that client.
class LauncherCopy {
public:
    static constexpr int32_t kPlayerId = 4321;
    static constexpr const char* kAddress = "10.0.0.1";

    LauncherCopy();

    const std::string& folder() const { return dir_.path(); }
    std::string exe() const { return dir_ / "QuillmarshLauncher.exe"; }

    // Rewrites config.ini for `clientPath`, kAddress and kPlayerId, and player.dat beside the client
    // for kPlayerId.
    void Configure(const std::string& clientPath) const;

private:
    TempDir dir_;
};
