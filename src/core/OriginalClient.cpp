#include "OriginalClient.h"

#include <optional>

#include "RecordFile.h"
#include "rules/ClientPath.h"
#include "rules/RestoreMessage.h"
#include "win32/FileIo.h"
#include "win32/LaunchLock.h"
#include "win32/PathForms.h"
#include "win32/SystemErrorText.h"
#include "win32/UserFolders.h"

namespace {

constexpr int kFileExists = 80;  // Windows' ERROR_FILE_EXISTS: the name is taken by another file

std::string FallbackRecordPathFor(const std::string& canonicalClientPath) {
    const std::string folder = LocalAppDataFolder();
    if (folder.empty() || canonicalClientPath.empty()) return "";
    return folder + "\\Quillmarsh Launcher\\" + FallbackRecordName(canonicalClientPath);
}

// A record's place, read; raises EOriginalDamaged when what is there is damaged.
RecordFile ReadTrustedRecordFile(const std::string& path) {
    RecordFile place = ReadRecordFile(path);
    if (place.IsDamaged()) throw EOriginalDamaged(path);
    return place;
}

// The record brought up to date before `next` is written over `client`'s span.
void UpdateRecord(const RecordFile& place, const ClientSpan& client, const PatchSpanBytes& next) {
    const OriginalRecord updated = RecordBeforeWriting(place.contents.record, client.bytes, next);
    if (updated == place.contents.record) return;
    try {
        WriteRecordFile(place, updated);
    } catch (const EInOutError& error) {
        throw EOriginalNotKept(error.ErrorCode());
    }
}

// Writes a new record into `place`, which may be free or hold a record of a client since replaced.
void WriteNewRecord(const RecordFile& place, const OriginalRecord& record) {
    // A file of the record's name that is no record may be the player's own copy of the client.
    if (!place.free && !place.IsRecord()) throw EInOutError(kFileExists);
    WriteRecordFile(place, record);
}

}  // namespace

std::string FallbackRecordPath(const std::string& clientPath) {
    return FallbackRecordPathFor(CanonicalPathOf(clientPath));
}

void KeepOriginal(const std::string& clientPath, const ClientSpan& client, const PatchSpanBytes& next) {
    const RecordFile beside = ReadTrustedRecordFile(OriginalRecordPath(clientPath));
    if (beside.Describes(client.size, client.bytes)) return UpdateRecord(beside, client, next);
    // Looked for only when the client's folder holds no record of it.
    std::optional<RecordFile> fallback;
    if (const std::string path = FallbackRecordPathFor(CanonicalPath(client.file.get())); !path.empty()) {
        fallback = ReadTrustedRecordFile(path);
        if (fallback->Describes(client.size, client.bytes)) return UpdateRecord(*fallback, client, next);
    }

    // No record describes it: what it holds now is its original.
    const OriginalRecord record = RecordBeforeWriting(NewOriginalRecord(client.size, client.bytes), client.bytes, next);
    int besideError = 0;
    try {
        return WriteNewRecord(beside, record);
    } catch (const EInOutError& error) {
        besideError = error.ErrorCode();
    }
    if (fallback) {
        try {
            // The launcher's folder in the local application data may not be there yet.
            EnsureFolder(std::string(DirectoryPart(fallback->path)));
            return WriteNewRecord(*fallback, record);
        } catch (const EInOutError&) {
            // The error beside the client is the one the player can act on.
        }
    }
    throw EOriginalNotKept(besideError);
}

bool HasOriginal(const std::string& clientPath) {
    if (!IsClientPath(clientPath) || !FileExists(clientPath)) return false;
    const auto kept = [](const RecordFile& place) { return place.IsRecord() || place.IsDamaged(); };
    if (kept(ReadRecordFile(OriginalRecordPath(clientPath)))) return true;
    const std::string fallback = FallbackRecordPath(clientPath);
    return !fallback.empty() && kept(ReadRecordFile(fallback));
}

namespace {

// The restore once the lock is held: the first record that describes the client gives it back.
RestoreResult RestoreLocked(const std::string& clientPath, RestoreDetail& detail) {
    std::optional<ClientSpan> client;
    bool anyRecord = false;
    for (int place = 0; place < 2; ++place) {
        const std::string path = place == 0 ? OriginalRecordPath(clientPath) : FallbackRecordPath(clientPath);
        if (path.empty()) continue;
        const RecordFile record = ReadRecordFile(path);
        if (record.IsDamaged()) {
            detail.recordPath = path;
            return RestoreResult::RecordDamaged;
        }
        if (!record.IsRecord()) continue;
        anyRecord = true;
        // Opened once a record is there: without one, a held client is not the reason.
        if (!client) client = OpenClientSpan(clientPath);
        if (record.Describes(client->size, client->bytes)) {
            if (client->bytes != record.contents.record.original) WriteClientSpan(*client, record.contents.record.original);
            return RestoreResult::Restored;
        }
    }
    return anyRecord ? RestoreResult::ClientChanged : RestoreResult::NoRecord;
}

}  // namespace

RestoreOutcome RestoreOriginal(const std::string& clientPath) {
    RestoreResult result = RestoreResult::NoRecord;
    RestoreDetail detail;
    if (!IsClientPath(clientPath)) {
        result = RestoreResult::NoClientChosen;
    } else if (!FileExists(clientPath)) {
        result = RestoreResult::ClientMissing;
    } else if (const LaunchLock lock(kLaunchLockWaitMs); !lock.held()) {
        result = RestoreResult::AnotherLaunch;
    } else {
        try {
            result = RestoreLocked(clientPath, detail);
        } catch (const EInOutError& error) {
            // Too short to hold the span: not the client any record was made from.
            result = error.ErrorCode() == EInOutError::kReadBeyondEnd ? RestoreResult::ClientChanged
                                                                       : RestoreResult::FileError;
            detail.errorCode = error.ErrorCode();
            detail.systemText = FileErrorText(error.ErrorCode());
        }
    }
    return {result == RestoreResult::Restored, RestoreMessage(result, clientPath, detail)};
}
