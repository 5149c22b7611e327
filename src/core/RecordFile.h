#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rules/OriginalRecord.h"

// One place a client's record may be, and what is there now.
struct RecordFile {
    std::string path;
    bool free = true;              // nothing of that name is there
    RecordFileContents contents;   // what is there, when something is
    std::vector<uint8_t> bytes;    // a record's bytes as read: a failed write puts them back

    bool IsDamaged() const { return contents.kind == RecordFileContents::Kind::Damaged; }
    bool IsRecord() const { return contents.kind == RecordFileContents::Kind::Record; }
    bool Describes(uint64_t size, const PatchSpanBytes& span) const {
        return IsRecord() && RecordDescribes(contents.record, size, span);
    }
};

// Reads what is at `path`. A folder there, or a file that cannot be read, counts as a damaged
// record: the launcher cannot tell that it is not one, so it never writes over it.
RecordFile ReadRecordFile(const std::string& path);

// Writes `record` at its place, flushed: over the record there, in place, or into a new file when
// the place is free. A failed write leaves the place as it was (the old record's bytes back, or no
// new file). Raises EInOutError.
void WriteRecordFile(const RecordFile& place, const OriginalRecord& record);
