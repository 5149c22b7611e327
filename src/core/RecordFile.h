#pragma once
#include <string>

#include "rules/OriginalRecord.h"

// One copy of a client's record, and what its place holds now.
struct RecordCopy {
    std::string path;
    bool free = true;             // nothing of that name is there
    bool folder = false;          // a folder is there
    RecordFileContents contents;  // what is there; NotARecord where nothing is

    // A record of the launcher's (whole or damaged) or nothing is there: never another file, such
    // as the player's own copy of the client, nor a folder.
    bool Writable() const { return !folder && (free || contents.kind != RecordFileContents::Kind::NotARecord); }
};

// Reads what is at `path`. A folder there counts as a damaged record: the launcher cannot tell
// that it was not one. Raises EInOutError when a file is there that cannot be read (another
// program holds it, say): what it holds is not known, so it is neither trusted nor damaged.
RecordCopy ReadRecordCopy(const std::string& path);

// Writes `record` as the whole file at `path`, through a file beside it. Raises EInOutError; the
// place is then as it was.
void WriteRecordCopy(const std::string& path, const OriginalRecord& record);
