#include "OriginalClient.h"

#include <windows.h>

#include <optional>

#include "PatchClient.h"
#include "rules/ClientPath.h"
#include "rules/OriginalRecord.h"
#include "rules/RestoreMessage.h"
#include "win32/FileIo.h"
#include "win32/SystemErrorText.h"
#include "win32/Text.h"
#include "win32/WidePath.h"

namespace {

constexpr const wchar_t* kLauncherDataFolder = L"\\Quillmarsh Launcher\\";

// What is found at one of a record's places.
struct Found {
    bool there = false;                   // a file (or anything else) of that name
    std::optional<OriginalRecord> record;  // when it is a record
};

Found Look(const std::string& place) {
    Found found;
    const DWORD attributes = GetFileAttributesW(WidePath(place).c_str());
    found.there = attributes != INVALID_FILE_ATTRIBUTES;
    if (!found.there || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return found;
    try {
        Win32Handle file = OpenFile(place, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
        if (FileSizeOf(file.get()) != kOriginalRecordSize) return found;
        OriginalRecordBytes bytes{};
        ReadExactAt(file.get(), 0, bytes.data(), kOriginalRecordSize);
        found.record = DecodeOriginalRecord(bytes.data(), bytes.size());
    } catch (const EInOutError&) {
        // Unreadable: not known to be a record, so never written over.
    }
    return found;
}

// Writes the record at `place`: over the record there, in place (the same 85 bytes need no new
// space), or into a new file, which goes again if it cannot be written whole.
void Write(const std::string& place, const OriginalRecordBytes& bytes, bool overRecord) {
    Win32Handle file = OpenFile(place, GENERIC_WRITE, 0, overRecord ? OPEN_EXISTING : CREATE_NEW);
    try {
        WriteExactAt(file.get(), 0, bytes.data(), static_cast<DWORD>(bytes.size()));
        if (!FlushFileBuffers(file.get())) ThrowLastIoError();
    } catch (const EInOutError&) {
        file.reset();
        if (!overRecord) RemoveFile(place);
        throw;
    }
}

}  // namespace

std::vector<std::string> OriginalRecordPlaces(const std::string& clientPath) {
    std::vector<std::string> places{OriginalRecordPath(clientPath)};
    wchar_t folder[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", folder, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        const std::string fullPath = Narrow(WithoutLongForm(FullPath(WidePath(clientPath))));
        places.push_back(Narrow(std::wstring(folder, length) + kLauncherDataFolder) + FallbackRecordName(fullPath));
    }
    return places;
}

void KeepOriginal(const std::string& clientPath, uint64_t size, const PatchSpanBytes& span) {
    const std::vector<std::string> places = OriginalRecordPlaces(clientPath);
    std::vector<Found> found;
    for (const std::string& place : places) {
        found.push_back(Look(place));
        if (found.back().record && RecordDescribes(*found.back().record, size, span)) return;
    }
    const OriginalRecordBytes bytes = EncodeOriginalRecord({size, span});
    int besideError = 0;
    for (size_t i = 0; i < places.size(); ++i) {
        try {
            // A file of the record's name that is no record may be the player's own copy of the client.
            if (found[i].there && !found[i].record) throw EInOutError(ERROR_FILE_EXISTS);
            // The launcher's folder in the local application data may not be there yet.
            if (i > 0) CreateDirectoryW(WidePath(DirectoryPart(places[i])).c_str(), nullptr);
            Write(places[i], bytes, found[i].record.has_value());
            return;
        } catch (const EInOutError& error) {
            if (i == 0) besideError = error.ErrorCode();
        }
    }
    throw EOriginalNotKept(besideError);
}

bool HasOriginal(const std::string& clientPath) {
    if (!IsClientPath(clientPath)) return false;
    for (const std::string& place : OriginalRecordPlaces(clientPath)) {
        if (Look(place).record) return true;
    }
    return false;
}

RestoreOutcome RestoreOriginal(const std::string& clientPath) {
    const auto ended = [&](RestoreResult result, int errorCode = 0) {
        const std::string systemText = result == RestoreResult::FileError ? FileErrorText(errorCode) : "";
        return RestoreOutcome{result == RestoreResult::Restored,
                              RestoreMessage(result, clientPath, errorCode, systemText)};
    };
    if (!IsClientPath(clientPath)) return ended(RestoreResult::NoClientChosen);
    if (!FileExists(clientPath)) return ended(RestoreResult::ClientMissing);
    std::vector<OriginalRecord> records;
    for (const std::string& place : OriginalRecordPlaces(clientPath)) {
        if (std::optional<OriginalRecord> record = Look(place).record) records.push_back(*record);
    }
    if (records.empty()) return ended(RestoreResult::NoRecord);
    try {
        const ClientSpan client = OpenClientSpan(clientPath);
        for (const OriginalRecord& record : records) {
            if (RecordDescribes(record, client.size, client.bytes)) {
                WriteClientSpan(client, record.span);
                return ended(RestoreResult::Restored);
            }
        }
        return ended(RestoreResult::NotTheLaunchersBytes);
    } catch (const EInOutError& error) {
        // Too short to hold the span: not the client any record was made from.
        if (error.ErrorCode() == EInOutError::kReadBeyondEnd) return ended(RestoreResult::NotTheLaunchersBytes);
        return ended(RestoreResult::FileError, error.ErrorCode());
    }
}
