#include "RecordFile.h"

#include <array>

#include "win32/FileBeside.h"
#include "rules/RunErrors.h"
#include "win32/FileIo.h"

namespace {

RecordFileContents Decoded(std::string_view bytes) {
    return DecodeOriginalRecord(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

RecordCopy ReadRecordCopy(const std::string& path) {
    RecordCopy copy{path, {}};
    Win32Handle file;
    try {
        file = OpenIfThere(path, GENERIC_READ, FILE_SHARE_READ);
    } catch (const EInOutError&) {
        // A folder in the record's place takes no such open; any other refusal is the file's own.
        if (KindOfPath(path) != PathKind::Folder) throw;
        copy.contents.kind = RecordFileContents::Kind::Folder;
        return copy;
    }
    if (!file.valid()) {
        copy.contents.kind = RecordFileContents::Kind::Nothing;
        return copy;
    }
    // A file longer than any record is told by its first bytes alone: as long as a record and one
    // byte more, they decode as what the whole file is.
    std::array<uint8_t, kOriginalRecordSize + 1> bytes{};
    const DWORD length = ReadUpTo(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()));
    copy.contents = DecodeOriginalRecord(bytes.data(), length);
    return copy;
}

bool SettleRecordLeftBeside(const std::string& path) {
    const auto whole = [](std::string_view bytes) {
        const RecordFileContents contents = Decoded(bytes);
        return contents.kind == RecordFileContents::Kind::Record && !contents.record.writtenUnknown;
    };
    return SettleLeftBeside(path, whole, false) == LeftBeside::MoveIntoPlace;
}

void WriteRecordCopy(const std::string& path, const OriginalRecord& record) {
    const OriginalRecordBytes bytes = EncodeOriginalRecord(record);
    WriteFileWhole(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
