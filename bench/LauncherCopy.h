#pragma once
#include <cstdint>
#include <string>

#include "support/TestFiles.h"

// A program the build made, copied into a folder of its own, as a player keeps it.
class ProgramCopy {
public:
    explicit ProgramCopy(const std::string& name);

    const std::string& folder() const { return folder_.path(); }
    const std::string& exe() const { return exe_; }

private:
    TempDir folder_;
    std::string exe_;
};

// The launcher as a player has it: a copy in a folder of its own with a config.ini naming a client,
// and a player.dat beside that client.
class LauncherCopy : public ProgramCopy {
public:
    static constexpr int32_t kPlayerId = 4321;
    static constexpr const char* kAddress = "10.0.0.1";
    // The server of the one click by name: its address came from the name, which the machine's own
    // hosts file gives.
    static constexpr const char* kName = "localhost";
    static constexpr const char* kNameAddress = "127.0.0.1";

    LauncherCopy() : ProgramCopy("QuillmarshLauncher.exe") {}

    // Rewrites config.ini for `clientPath`, kAddress (or, `byName`, kName and kNameAddress) and
    // kPlayerId, that server first in the list, as a launch to it leaves it; and player.dat beside
    // the client for kPlayerId.
    void Configure(const std::string& clientPath, bool byName = false) const;
};
