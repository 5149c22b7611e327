#pragma once
#include <string>

#include "rules/OriginalRecord.h"

// One copy of a client's record, and what its place holds now.
struct RecordCopy {
    std::string path;
    RecordFileContents contents;  // Nothing where the place is free, Folder where a folder is
};

// Reads what is at `path`. Raises EInOutError when a file is there that cannot be read (another
// program holds it, say): what it holds is not known, so it is neither trusted nor damaged.
RecordCopy ReadRecordCopy(const std::string& path);

// A record that a save of it left beside `path` (the launcher killed before its move, or a move
// Windows could not finish) takes the place where that is free and the record is whole by its
// checksums (true then); anything else left there is kept aside. Raises EInOutError.
bool SettleRecordLeftBeside(const std::string& path);

// Writes `record` as the whole file at `path`, through a file beside it. Raises EInOutError; the
// place is then as it was.
void WriteRecordCopy(const std::string& path, const OriginalRecord& record);
