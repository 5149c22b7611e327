#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/ClientPatchSites.h"

// The game's files as a launch found them: player.dat's bytes (or that there was none), and the
// client's span as the patch found it. A launch that fails once it has begun to write the client
// puts them back, so that it changes the game's files all or not at all.
class GameFilesBefore {
public:
    // Reads player.dat as it is now. Raises EInOutError when it is there but cannot be read.
    GameFilesBefore(std::string clientPath, const AddressBytes& address);

    // The patch is about to write `written`, this launch's address, over the client's span, which
    // holds `before`.
    void ClientAboutToBeWritten(const PatchSpanBytes& before, const PatchSpanBytes& written);
    bool ClientWriteBegun() const { return client_.has_value(); }

    // Puts back what the launch changed and returns what its message adds (PutBackNote): that the
    // game's files were left as they were, or which file is in which state. The client is written
    // only while its span is exactly what this launch wrote: one changed since by another program
    // is left as it is. Never raises.
    std::string PutBack() const;

private:
    struct ClientWrite {
        PatchSpanBytes before;
        PatchSpanBytes written;
    };

    std::string ClientPutBack() const;
    std::string PlayerFilePutBack() const;

    std::string clientPath_;
    AddressBytes address_;
    std::optional<std::vector<uint8_t>> player_;
    std::optional<ClientWrite> client_;
};
