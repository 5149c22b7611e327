#include "RecordFile.h"

#include <algorithm>
#include <vector>

#include "win32/FileBeside.h"
#include "win32/FileIo.h"

namespace {

RecordFileContents Decoded(std::string_view bytes) {
    return DecodeOriginalRecord(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

RecordCopy ReadRecordCopy(const std::string& path) {
    RecordCopy copy{path, {}};
    switch (KindOfPath(path)) {
        case PathKind::Nothing: copy.contents.kind = RecordFileContents::Kind::Nothing; return copy;
        case PathKind::Folder: copy.contents.kind = RecordFileContents::Kind::Folder; return copy;
        case PathKind::File: break;
    }
    Win32Handle file = OpenFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    // A file longer than any record is told by its first bytes alone: as long as a record and one
    // byte more, they decode as what the whole file is.
    std::vector<uint8_t> bytes(static_cast<size_t>(std::min<uint64_t>(FileSizeOf(file.get()), kOriginalRecordSize + 1)));
    if (!bytes.empty()) ReadExactAt(file.get(), 0, bytes.data(), static_cast<DWORD>(bytes.size()));
    copy.contents = DecodeOriginalRecord(bytes.data(), bytes.size());
    return copy;
}

void SettleRecordLeftBeside(const std::string& path) {
    const auto whole = [](std::string_view bytes) {
        const RecordFileContents contents = Decoded(bytes);
        return contents.kind == RecordFileContents::Kind::Record && !contents.record.writtenUnknown;
    };
    SettleLeftBeside(path, whole, false);
}

void WriteRecordCopy(const std::string& path, const OriginalRecord& record) {
    const OriginalRecordBytes bytes = EncodeOriginalRecord(record);
    WriteFileWhole(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
