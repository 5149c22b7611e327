#pragma once
#include <stdexcept>
#include <string>

#include "ClientSpan.h"
#include "rules/RunErrors.h"

// The records of clients' originals (rules/OriginalRecord.h): made before the launcher first
// writes a client, kept up to date with what it writes, and written back when the player asks.
// A client has its record beside it ("client.exe.original"), or, where its folder takes no new
// file, in "Quillmarsh Launcher" in the user's local application data folder, named after its
// canonical path, so that every spelling of its path finds the one record.

// Where the record of the client at `clientPath` (which must exist) is kept when its folder
// takes none; empty when the user has no local application data folder.
std::string FallbackRecordPath(const std::string& clientPath);

// No record could be written; the code is the error met beside the client.
class EOriginalNotKept : public EInOutError {
public:
    using EInOutError::EInOutError;
};

// A record of the client is damaged: it is neither trusted nor written over.
class EOriginalDamaged : public std::runtime_error {
public:
    explicit EOriginalDamaged(const std::string& recordPath)
        : std::runtime_error(recordPath + " is damaged"), recordPath_(recordPath) {}
    const std::string& RecordPath() const { return recordPath_; }

private:
    std::string recordPath_;
};

// Before `next` is written over the span of the open `client`: brings the record that describes
// the client up to date, so that it lists `next` too, flushed; a client no record describes (met
// for the first time, or changed by someone else) gets a new record from its present bytes, in
// the first place that takes it. A file of the record's name that is no record is never touched.
// Raises EOriginalDamaged, or EOriginalNotKept when the record cannot be written.
void KeepOriginal(const std::string& clientPath, const ClientSpan& client, const PatchSpanBytes& next);

// True when the launcher has kept a record of the client, damaged or not.
bool HasOriginal(const std::string& clientPath);

// Writes the recorded original back into the client with the patch's guarantees (in place, one
// write, flushed), when a record describes it; leaves the record. Holds the launch lock while it
// works, waiting for it as Launch does. The message says how it ended.
struct RestoreOutcome {
    bool restored = false;
    std::string message;
};
RestoreOutcome RestoreOriginal(const std::string& clientPath);
