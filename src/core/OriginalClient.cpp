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

OriginalRecordPlaces::OriginalRecordPlaces(const std::string& clientPath) : at{OriginalRecordPath(clientPath), ""} {
    wchar_t folder[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    at[1] = Narrow(std::wstring_view(folder, length));
    at[1] += "\\Quillmarsh Launcher\\";
    at[1] += FallbackRecordName(Narrow(WithoutLongForm(FullPath(WidePath(clientPath)))));
}

void KeepOriginal(const std::string& clientPath, uint64_t size, const PatchSpanBytes& span) {
    const OriginalRecordPlaces places(clientPath);
    Found found[2];
    for (int i = 0; i < 2; ++i) {
        found[i] = Look(places.at[i]);
        if (found[i].record && RecordDescribes(*found[i].record, size, span)) return;
    }
    const OriginalRecordBytes bytes = EncodeOriginalRecord({size, span});
    int besideError = 0;
    for (int i = 0; i < 2 && !places.at[i].empty(); ++i) {
        try {
            // A file of the record's name that is no record may be the player's own copy of the client.
            if (found[i].there && !found[i].record) throw EInOutError(ERROR_FILE_EXISTS);
            // The launcher's folder in the local application data may not be there yet.
            if (i > 0) CreateDirectoryW(WidePath(DirectoryPart(places.at[i])).c_str(), nullptr);
            Write(places.at[i], bytes, found[i].record.has_value());
            return;
        } catch (const EInOutError& error) {
            if (i == 0) besideError = error.ErrorCode();
        }
    }
    throw EOriginalNotKept(besideError);
}

bool HasOriginal(const std::string& clientPath) {
    if (!IsClientPath(clientPath)) return false;
    const OriginalRecordPlaces places(clientPath);
    return Look(places.at[0]).record || Look(places.at[1]).record;
}

RestoreOutcome RestoreOriginal(const std::string& clientPath) {
    RestoreResult result = RestoreResult::NoRecord;
    int errorCode = 0;
    if (!IsClientPath(clientPath)) {
        result = RestoreResult::NoClientChosen;
    } else if (!FileExists(clientPath)) {
        result = RestoreResult::ClientMissing;
    } else {
        const OriginalRecordPlaces places(clientPath);
        const Found found[2] = {Look(places.at[0]), Look(places.at[1])};
        try {
            for (const Found& place : found) {
                if (!place.record) continue;
                // Opened once a record is there: without one, a held client is not the reason.
                if (result == RestoreResult::NoRecord) result = RestoreResult::NotTheLaunchersBytes;
                const ClientSpan client = OpenClientSpan(clientPath);
                if (RecordDescribes(*place.record, client.size, client.bytes)) {
                    WriteClientSpan(client, place.record->span);
                    result = RestoreResult::Restored;
                    break;
                }
            }
        } catch (const EInOutError& error) {
            // Too short to hold the span: not the client any record was made from.
            if (error.ErrorCode() != EInOutError::kReadBeyondEnd) {
                result = RestoreResult::FileError;
                errorCode = error.ErrorCode();
            }
        }
    }
    const std::string systemText = result == RestoreResult::FileError ? FileErrorText(errorCode) : "";
    return {result == RestoreResult::Restored, RestoreMessage(result, clientPath, errorCode, systemText)};
}
