#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/ClientPatchSites.h"

// The game's files as a launch found them: player.dat's bytes (or that there was none), and the
// client's span as the patch found it. A launch that fails after its patch puts them back, so
// that it changes the game's files all or not at all.
class GameFilesBefore {
public:
    // Reads player.dat as it is now. Raises EInOutError when it is there but cannot be read.
    explicit GameFilesBefore(std::string clientPath);

    // The patch has written `address` over the client's span, which held `before`.
    void ClientPatched(const PatchSpanBytes& before, const AddressBytes& address);

    // Puts back what the launch changed and returns what its message adds (PutBackNote): that the
    // game's files were left as they were, or which file is in which state. Never raises.
    std::string PutBack() const;

private:
    std::string clientPath_;
    std::optional<std::vector<uint8_t>> player_;
    std::optional<PatchSpanBytes> client_;
    AddressBytes address_{};
};
