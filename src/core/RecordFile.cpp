#include "RecordFile.h"

#include <algorithm>

#include "rules/RunErrors.h"
#include "win32/FileIo.h"

namespace {

void WriteWhole(HANDLE file, const uint8_t* bytes, size_t length) {
    WriteExactAt(file, 0, bytes, static_cast<DWORD>(length));
    CutAfter(file, length);
    if (!FlushFileBuffers(file)) ThrowLastIoError();
}

}  // namespace

RecordFile ReadRecordFile(const std::string& path) {
    RecordFile place;
    place.path = path;
    const PathKind kind = KindOfPath(path);
    place.free = kind == PathKind::Nothing;
    if (kind != PathKind::File) {
        if (kind == PathKind::Folder) place.contents.kind = RecordFileContents::Kind::Damaged;
        return place;
    }
    try {
        Win32Handle file = OpenFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
        // A file longer than any record is told by its first bytes alone: as long as a record and
        // one byte more, they decode as what the whole file is.
        place.bytes.resize(static_cast<size_t>(std::min<uint64_t>(FileSizeOf(file.get()), kOriginalRecordSize + 1)));
        if (!place.bytes.empty()) ReadExactAt(file.get(), 0, place.bytes.data(), static_cast<DWORD>(place.bytes.size()));
        place.contents = DecodeOriginalRecord(place.bytes.data(), place.bytes.size());
    } catch (const EInOutError&) {
        place.contents.kind = RecordFileContents::Kind::Damaged;
    }
    if (!place.IsRecord()) place.bytes.clear();
    return place;
}

void WriteRecordFile(const RecordFile& place, const OriginalRecord& record) {
    const OriginalRecordBytes bytes = EncodeOriginalRecord(record);
    if (place.free) {
        Win32Handle file = OpenFile(place.path, GENERIC_WRITE, 0, CREATE_NEW);
        try {
            WriteWhole(file.get(), bytes.data(), bytes.size());
        } catch (const EInOutError&) {
            file.reset();
            RemoveFile(place.path);
            throw;
        }
        return;
    }
    // Over the record in place: the same size needs no new space; a version 1 record grows, and
    // is put back whole if the disk cannot take it.
    Win32Handle file = OpenFile(place.path, GENERIC_WRITE, 0, OPEN_EXISTING);
    try {
        WriteWhole(file.get(), bytes.data(), bytes.size());
    } catch (const EInOutError&) {
        try {
            WriteWhole(file.get(), place.bytes.data(), place.bytes.size());
        } catch (const EInOutError&) {
            // The first error is the one to report; the record may now be damaged, which the next
            // launch says rather than trust it.
        }
        throw;
    }
}
