#include "RecordFile.h"

#include <algorithm>
#include <vector>

#include "win32/FileBeside.h"
#include "win32/FileIo.h"

RecordCopy ReadRecordCopy(const std::string& path) {
    RecordCopy copy;
    copy.path = path;
    const PathKind kind = KindOfPath(path);
    copy.free = kind == PathKind::Nothing;
    copy.folder = kind == PathKind::Folder;
    if (copy.folder) copy.contents.kind = RecordFileContents::Kind::Damaged;
    if (kind != PathKind::File) return copy;
    Win32Handle file = OpenFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    // A file longer than any record is told by its first bytes alone: as long as a record and one
    // byte more, they decode as what the whole file is.
    std::vector<uint8_t> bytes(static_cast<size_t>(std::min<uint64_t>(FileSizeOf(file.get()), kOriginalRecordSize + 1)));
    if (!bytes.empty()) ReadExactAt(file.get(), 0, bytes.data(), static_cast<DWORD>(bytes.size()));
    copy.contents = DecodeOriginalRecord(bytes.data(), bytes.size());
    return copy;
}

void WriteRecordCopy(const std::string& path, const OriginalRecord& record) {
    const OriginalRecordBytes bytes = EncodeOriginalRecord(record);
    WriteFileWhole(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
