#pragma once
#include <cstdint>
#include <string>

#include "rules/ClientPatchSites.h"
#include "rules/RunErrors.h"

// The records of clients' originals (rules/OriginalRecord.h): made before the launcher first
// writes a client, and written back into it when the player asks.

// Where a client's record may be, in the order they are tried: beside the client
// ("client.exe.original"), then in "Quillmarsh Launcher" in the user's local application data
// folder, named after the client's full path (empty when %LOCALAPPDATA% is not set).
struct OriginalRecordPlaces {
    explicit OriginalRecordPlaces(const std::string& clientPath);
    std::string at[2];
};

// No record could be written in either place; the code is the error met beside the client.
class EOriginalNotKept : public EInOutError {
public:
    using EInOutError::EInOutError;
};

// Before the client of `size`, whose span now holds `span`, is written: keeps the record that
// describes it, or else writes one from these values, in the first place that takes it, flushed.
// A record that describes another client (the client was replaced) is written over; a file of the
// record's name that is no record is never touched. Raises EOriginalNotKept.
void KeepOriginal(const std::string& clientPath, uint64_t size, const PatchSpanBytes& span);

// True when the launcher has kept a record of the client, in either place.
bool HasOriginal(const std::string& clientPath);

// Writes the recorded span back into the client with the patch's guarantees (in place, one write,
// flushed), when a record describes it; leaves the record. The message says how it ended.
struct RestoreOutcome {
    bool restored = false;
    std::string message;
};
RestoreOutcome RestoreOriginal(const std::string& clientPath);
