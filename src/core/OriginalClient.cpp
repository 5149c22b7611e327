#include "OriginalClient.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "RecordFile.h"
#include "SettingsFile.h"
#include "rules/AsciiCase.h"
#include "rules/ClientPath.h"
#include "rules/RecordChoice.h"
#include "rules/RestoreMessage.h"
#include "win32/FileIo.h"
#include "win32/LaunchLock.h"
#include "win32/PathForms.h"
#include "win32/SystemErrorText.h"
#include "win32/Text.h"
#include "win32/UserFolders.h"
#include "win32/WidePath.h"

namespace {

std::string FallbackRecordPathFor(const std::string& clientPathSpelling) {
    const std::string folder = LocalAppDataFolder();
    if (folder.empty() || clientPathSpelling.empty()) return "";
    return folder + "\\Quillmarsh Launcher\\" + FallbackRecordName(clientPathSpelling);
}

// Where the copy in the local application data is for the client whose canonical path is
// `canonical`. Where Windows cannot tell that (Wine cannot past MAX_PATH characters), the full path
// stands in for it: a copy there is better than none.
std::string FallbackRecordPathOf(const std::string& clientPath, const std::string& canonical) {
    return canonical.empty() ? PreviousFallbackRecordPath(clientPath) : FallbackRecordPathFor(canonical);
}

// Reads a copy; where its place is free, a record left beside it is dealt with first. One that
// cannot be read stops the launch and the restore, naming it.
RecordCopy ReadCopy(const std::string& path) {
    try {
        RecordCopy copy = ReadRecordCopy(path);
        if (copy.contents.kind == RecordFileContents::Kind::Nothing && SettleRecordLeftBeside(path)) {
            copy = ReadRecordCopy(path);
        }
        return copy;
    } catch (const EInOutError& error) {
        throw EOriginalNotKept(error.ErrorCode(), path);
    }
}

// The copies of the client's record, beside it first, the second named after the client's
// `canonical` path. A copy that launchers before kept under the name of the client's path as saved
// is moved to the canonical path's name first, where that is free.
std::vector<RecordCopy> ReadCopies(const std::string& clientPath, const std::string& canonical) {
    std::vector<RecordCopy> copies{ReadCopy(OriginalRecordPath(clientPath))};
    const std::string fallback = FallbackRecordPathOf(clientPath, canonical);
    if (fallback.empty()) return copies;
    const std::string previous = PreviousFallbackRecordPath(clientPath);
    if (!previous.empty() && !SameIgnoringAsciiCase(previous, fallback) && KindOfPath(previous) == PathKind::File &&
        KindOfPath(fallback) == PathKind::Nothing) {
        try {
            MoveFileToFreeName(previous, fallback);
        } catch (const EInOutError& error) {
            throw EOriginalNotKept(error.ErrorCode(), previous);
        }
    }
    copies.push_back(ReadCopy(fallback));
    return copies;
}

std::vector<RecordFileContents> ContentsOf(const std::vector<RecordCopy>& copies) {
    std::vector<RecordFileContents> contents;
    for (const RecordCopy& copy : copies) contents.push_back(copy.contents);
    return contents;
}

// Writes `record` into each copy the plan asks for: whether each went through, and the error of
// each that did not (a copy that may never be written counts as a file of that name already there).
struct CopyWrites {
    std::vector<CopyWrite> plan;
    std::vector<bool> written;
    std::vector<int> errors;
};
CopyWrites WriteCopies(const std::vector<RecordCopy>& copies, const OriginalRecord& record) {
    CopyWrites writes;
    for (size_t i = 0; i < copies.size(); ++i) {
        const CopyWrite plan = PlanCopyWrite(copies[i].contents, record);
        writes.plan.push_back(plan);
        writes.written.push_back(false);
        writes.errors.push_back(plan == CopyWrite::Never ? ERROR_FILE_EXISTS : 0);
        if (plan != CopyWrite::Required && plan != CopyWrite::IfItCan) continue;
        try {
            // The launcher's folder in the local application data may not be there yet.
            if (i > 0) EnsureFolder(std::string(DirectoryPart(copies[i].path)));
            WriteRecordCopy(copies[i].path, record);
            writes.written.back() = true;
        } catch (const EInOutError& failure) {
            writes.errors.back() = failure.ErrorCode();
        }
    }
    return writes;
}

// Raised where the choice refuses: no original may be trusted.
[[noreturn]] void RaiseRefusal(const std::vector<RecordCopy>& copies, const RecordChoice& choice) {
    const RecordCopy& copy = copies[choice.copy];
    if (choice.verdict == RecordChoice::Verdict::Disagree) {
        const RecordCopy& other = copies[choice.other];
        throw EOriginalDisagree(copy.path, AddressInSpan(copy.contents.record.original), other.path,
                                AddressInSpan(other.contents.record.original));
    }
    throw EOriginalDamaged(copy.path);
}

}  // namespace

std::string FallbackRecordPath(const std::string& clientPath) {
    return FallbackRecordPathOf(clientPath, CanonicalPathOf(clientPath));
}

std::string PreviousFallbackRecordPath(const std::string& clientPath) {
    return FallbackRecordPathFor(Narrow(WithoutLongForm(FullPath(WidePath(clientPath)))));
}

void KeepOriginal(const std::string& clientPath, const ClientSpan& client, const PatchSpanBytes& next) {
    // The canonical path from the handle the patch holds: no second open of the client.
    const std::vector<RecordCopy> copies = ReadCopies(clientPath, CanonicalPath(client.file.get()));
    const std::vector<RecordFileContents> contents = ContentsOf(copies);
    const RecordChoice choice = ChooseRecord(contents, client.size, client.bytes);
    if (Refuses(choice)) RaiseRefusal(copies, choice);
    const CopyWrites writes = WriteCopies(copies, RecordBeforePatch(choice, contents, client.size, client.bytes, next));
    if (const std::optional<size_t> stop = CopyThatStopsTheLaunch(writes.plan, writes.written)) {
        throw EOriginalNotKept(writes.errors[*stop], copies[*stop].path);
    }
}

bool HasOriginal(const std::string& clientPath) {
    if (!IsClientPath(clientPath) || !FileExists(clientPath)) return false;
    const auto kept = [](const std::string& path) {
        if (path.empty()) return false;
        try {
            const RecordFileContents::Kind kind = ReadRecordCopy(path).contents.kind;
            return kind != RecordFileContents::Kind::NotARecord && kind != RecordFileContents::Kind::Nothing;
        } catch (const EInOutError&) {
            return true;  // there, and the restore says why it cannot be read
        }
    };
    return kept(OriginalRecordPath(clientPath)) || kept(FallbackRecordPath(clientPath)) ||
           kept(PreviousFallbackRecordPath(clientPath));
}

namespace {

// The restore once the lock is held: the copy that describes the client gives the original back.
RestoreResult RestoreLocked(const std::string& clientPath, RestoreDetail& detail) {
    if (clientPath.empty()) return RestoreResult::NoClientChosen;
    detail.device = std::string(DeviceNameOf(clientPath));
    if (!IsClientPath(clientPath) || !detail.device.empty()) return RestoreResult::NotAClient;
    if (!FileExists(clientPath)) return RestoreResult::ClientMissing;
    const std::vector<RecordCopy> copies = ReadCopies(clientPath, CanonicalPathOf(clientPath));
    const std::vector<RecordFileContents> contents = ContentsOf(copies);
    const auto any = [&](RecordFileContents::Kind kind) {
        return std::any_of(contents.begin(), contents.end(), [&](const RecordFileContents& c) { return c.kind == kind; });
    };
    // Opened once a record is there: without one, a held client is not the reason.
    if (!any(RecordFileContents::Kind::Record) && !any(RecordFileContents::Kind::Damaged) &&
        !any(RecordFileContents::Kind::Folder)) {
        return RestoreResult::NoRecord;
    }
    const ClientSpan client = OpenClientSpan(clientPath);
    const RecordChoice choice = ChooseRecord(contents, client.size, client.bytes);
    switch (choice.verdict) {
        case RecordChoice::Verdict::Trusted: break;
        case RecordChoice::Verdict::Damaged:
        case RecordChoice::Verdict::Disagree: RaiseRefusal(copies, choice);
        case RecordChoice::Verdict::OfAnotherClient: return RestoreResult::ClientChanged;
        case RecordChoice::Verdict::None: return RestoreResult::NoRecord;
    }
    const OriginalRecord& record = contents[choice.copy].record;
    if (client.bytes != record.original) WriteClientSpan(client, record.original);
    // A copy that is missing or behind is made anew, where the record knows what the launcher wrote;
    // the client has its original back whatever becomes of it, and the next launch tries again.
    if (!record.writtenUnknown) WriteCopies(copies, record);
    return RestoreResult::Restored;
}

// `clientPath`, or where it is null, the one config.ini names, read once the lock is held.
RestoreOutcome Restore(const std::string* knownPath) {
    RestoreResult result = RestoreResult::AnotherLaunch;
    RestoreDetail detail;
    std::string clientPath;
    if (const LaunchLock lock(kLaunchLockWaitMs); lock.held()) {
        try {
            clientPath = knownPath ? *knownPath : LoadSavedSettings().value_or(SavedSettings{}).settings.ClientPath;
            result = RestoreLocked(clientPath, detail);
        } catch (const EOriginalDamaged& error) {
            result = RestoreResult::RecordDamaged;
            detail.recordPath = error.RecordPath();
        } catch (const EOriginalDisagree& error) {
            result = RestoreResult::RecordsDisagree;
            detail.recordPath = error.RecordPath();
            detail.address = error.Address();
            detail.otherRecordPath = error.OtherPath();
            detail.otherAddress = error.OtherAddress();
        } catch (const EInOutError& error) {
            const auto* record = dynamic_cast<const EOriginalNotKept*>(&error);
            if (record) detail.recordPath = record->RecordPath();
            // Too short to hold the span: not the client any record was made from.
            result = !record && error.ErrorCode() == EInOutError::kReadBeyondEnd ? RestoreResult::ClientChanged
                                                                                 : RestoreResult::FileError;
            detail.errorCode = error.ErrorCode();
            detail.systemText = FileErrorText(error.ErrorCode());
        }
    }
    return {result == RestoreResult::Restored, RestoreMessage(result, clientPath, detail)};
}

}  // namespace

RestoreOutcome RestoreOriginal(const std::string& clientPath) { return Restore(&clientPath); }

RestoreOutcome RestoreSavedClient() { return Restore(nullptr); }
