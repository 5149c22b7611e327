#include "PlayerFile.h"

#include "rules/ClientPath.h"
#include "win32/FileIo.h"
#include "rules/PlayerRecord.h"

std::string ReadPlayerFile(const std::string& clientPath) {
    const std::string path = PlayerFilePath(clientPath);
    if (!FileExists(path)) return "0";
    // Read access is enough: a read-only player file is read like any other. A running client may
    // hold it open, for writing too: sharing everything, start-up reads it all the same.
    Win32Handle file = OpenFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    PlayerRecord record{};
    ReadExactAt(file.get(), 0, record.data(), static_cast<DWORD>(record.size()));
    return std::to_string(DecodePlayerId(record));
}

void UpdatePlayerFile(const std::string& clientPath, int32_t playerId) {
    const std::string path = PlayerFilePath(clientPath);
    if (playerId == 0) {
        if (FileExists(path)) RemoveFile(path);
    } else if (playerId > 0) {
        // Written over in place rather than made anew: the file is never empty on the way, a file
        // already there needs no new space on a full disk, and its attributes stay as they were.
        Win32Handle file = OpenFile(path, GENERIC_WRITE, 0, OPEN_ALWAYS);
        const bool made = GetLastError() != ERROR_ALREADY_EXISTS;  // CreateFile's word on what was there
        try {
            const PlayerRecord record = EncodePlayerId(static_cast<uint32_t>(playerId));
            WriteExactAt(file.get(), 0, record.data(), static_cast<DWORD>(record.size()));
            CutAfter(file.get(), record.size());
            // The client reads it as soon as it starts: the four bytes are on disk first.
            if (!FlushFileBuffers(file.get())) ThrowLastIoError();
        } catch (...) {
            // A file this launch made and could not fill is no player file: start-up would fail on it.
            if (made) {
                file.reset();
                RemoveFile(path);
            }
            throw;
        }
    }
}
