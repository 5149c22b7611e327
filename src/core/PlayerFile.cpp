#include "PlayerFile.h"

#include "rules/ClientPath.h"
#include "rules/PlayerRecord.h"
#include "rules/RunErrors.h"
#include "win32/FileIo.h"

namespace {

// Read access is enough: a read-only player file is read like any other. A running client may
// hold it open, for writing too: sharing everything, it is read all the same. An invalid handle
// where there is no player file; a folder of its name is none.
Win32Handle OpenForReading(const std::string& path) {
    try {
        return OpenIfThere(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    } catch (const EInOutError&) {
        if (KindOfPath(path) != PathKind::Folder) throw;
        return Win32Handle();
    }
}

// Written over in place rather than made anew: the file is never empty on the way, a file already
// there needs no new space on a full disk, and its attributes stay as they were. Others may read
// it meanwhile, never write.
void WriteOver(const std::string& path, const uint8_t* bytes, size_t length) {
    Win32Handle file = OpenFile(path, GENERIC_WRITE, FILE_SHARE_READ, OPEN_ALWAYS);
    const bool made = GetLastError() != ERROR_ALREADY_EXISTS;  // CreateFile's word on what was there
    try {
        // The client reads it as soon as it starts: the bytes are on disk first.
        WriteWhole(file.get(), bytes, length);
    } catch (...) {
        // A file made here and not filled is no player file: start-up would fail on it.
        if (made) {
            file.reset();
            RemoveFile(path);
        }
        throw;
    }
}

}  // namespace

std::string ReadPlayerFile(const std::string& clientPath) {
    const Win32Handle file = OpenForReading(PlayerFilePath(clientPath));
    if (!file.valid()) return "0";
    PlayerRecord record{};
    ReadExactAt(file.get(), 0, record.data(), static_cast<DWORD>(record.size()));
    return std::to_string(DecodePlayerId(record));
}

void UpdatePlayerFile(const std::string& clientPath, int32_t playerId, LaunchedFrom from) {
    const std::string path = PlayerFilePath(clientPath);
    switch (PlayerFileChangeFor(playerId, from)) {
        case PlayerFileChange::Delete:
            // Left in place, the old player would be the one the client starts with.
            RemoveFileIfThere(path);
            break;
        case PlayerFileChange::Write: {
            const PlayerRecord record = EncodePlayerId(static_cast<uint32_t>(playerId));
            WriteOver(path, record.data(), record.size());
            break;
        }
        case PlayerFileChange::Refuse:  // a launch's checks refuse it before anything is written
        case PlayerFileChange::Keep: break;
    }
}

std::optional<std::vector<uint8_t>> ReadPlayerFileBytes(const std::string& clientPath) {
    const Win32Handle file = OpenForReading(PlayerFilePath(clientPath));
    if (!file.valid()) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(FileSizeOf(file.get())));
    if (!bytes.empty()) ReadExactAt(file.get(), 0, bytes.data(), static_cast<DWORD>(bytes.size()));
    return bytes;
}

void PutPlayerFileBack(const std::string& clientPath, const std::optional<std::vector<uint8_t>>& bytes) {
    if (ReadPlayerFileBytes(clientPath) == bytes) return;
    const std::string path = PlayerFilePath(clientPath);
    if (!bytes) {
        RemoveFileIfThere(path);
    } else {
        WriteOver(path, bytes->data(), bytes->size());
    }
}
